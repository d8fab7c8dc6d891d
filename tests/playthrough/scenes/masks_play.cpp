// The grave of masks in the chapter: the three stone masks carried onto the slabs carved with
// their faces without a mistake, the clue that rises from the grave, the three painted faces it
// shows pressed on the wall, and out through the black gate.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/core/achievement.hpp"
#include "game/interaction/holdables/slot_checker.hpp"
#include "game/puzzles/masks/check_masks.hpp"
#include "game/puzzles/mini_scene_controller.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {
namespace {

// Drives the hero through two puzzles in turn, first carrying stones and then pressing faces on a
// close-up wall. Progress is read from the game's components, not assumed from elapsed time: the
// held item tells when a stone is lifted or laid down, and the miniscene flag tells when the wall
// view opens and closes. The short pauses between those checks let the scene settle before the
// next tap or picture.
constexpr int kMaskGrave = 29;
constexpr int kSecond = 60;

void PlayMaskGrave(ChapterRun& run, ChapterProgress& progress) {
    run.Frames(2);
    ExpectRecognisable(run, "mask_grave",
                       {"hero", "Stone Sun", "Stone Horns", "Stone Moon", "Slab Moon", "Grave Lid",
                        "Wall Shutter", "UI/Story Caption"});
    PathMover& hero = *run.Hero()->GetComponent<PathMover>();
    // Each pair is a stone's position followed by its slab's. The order across the room isn't
    // kept: the stone at x = -6.4 goes to 0.0, the one at -4.6 to 2.2 and the one at 4.4 to -2.2.
    const std::vector<std::pair<glm::vec2, glm::vec2>> carries = {{{-6.4f, 0.7f}, {0.0f, 1.0f}},
                                                                  {{-4.6f, 0.7f}, {2.2f, 1.0f}},
                                                                  {{4.4f, 0.7f}, {-2.2f, 1.0f}}};
    for (const auto& [stone, slab] : carries) {
        run.TapWorld(stone);
        // The slab is tapped only once the hero holds the stone, and the next stone only once his
        // hands are empty again. Each wait allows 15 * 60 = 900 frames, which covers the walk as
        // well.
        ASSERT_TRUE(run.FramesUntil([&] { return hero.HeldItem.Get() != nullptr; }, 15 * kSecond));
        run.Seconds(1);
        run.TapWorld(slab);
        ASSERT_TRUE(run.FramesUntil([&] { return hero.HeldItem.Get() == nullptr; }, 15 * kSecond));
        run.Seconds(1);
    }
    ASSERT_TRUE(run.Get<SlotChecker>("Grave").Checked());
    // Set only after the Checked() assertion, since a failure there returns first and leaves the
    // flag untouched.
    progress.achievements[static_cast<size_t>(Achievement::Stonemason)] = true;
    run.Seconds(0.5f);
    ExpectRecognisable(run, "mask_grave_clue", {"Clue", "Mask Wall"});

    auto& wall = run.Get<MiniSceneController>("MiniScene");
    run.TapWorld({5.6f, 3.6f});
    ASSERT_TRUE(run.FramesUntil([&] { return wall.miniscene; }, 15 * kSecond));
    run.Seconds(1.2f);
    ExpectRecognisable(
        run, "mask_grave_wall",
        {"Mask Owl", "Mask Fish", "Mask Star", "Mask Cat", "Mask Crown", "Mask Tusk"});
    for (const std::string& face : {"Mask Owl", "Mask Star", "Mask Tusk"}) {
        // The tap point comes from the mask's current transform, so moving a mask in the scene
        // needs no change here; the vec2 conversion keeps x and y only.
        run.TapWorld(glm::vec2(run.Object(face).GetTransform().Position()));
        run.Frames(2);
    }
    ASSERT_TRUE(run.Get<CheckMasks>("MiniScene").Solved());
    ASSERT_TRUE(run.FramesUntil([&] { return !wall.miniscene; }, 3 * kSecond));
    run.Seconds(2.5f);
    ExpectRecognisable(run, "mask_grave_gate", {"hero", "TheBlackGate/Frame", "TheBlackGate/Bars"});

    run.TapWorld({9.7f, 1.8f});
    ExpectHeard(run,
                {"scene_music", "cave_ambience", "PuzzleDone", "ClickMaskSound", "GateOpenSound"});
    ASSERT_TRUE(run.WaitForSceneAfter(kMaskGrave));
}

const bool registered = RegisterScenePlayer(kMaskGrave, &PlayMaskGrave);

}  // namespace
}  // namespace veldgrim::test
