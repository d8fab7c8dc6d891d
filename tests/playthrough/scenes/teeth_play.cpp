// The skull shrine in the chapter: the snake's teeth pushed in colour by colour, its key opening
// the chest, the two skulls set into the niches of their shapes, and the horn that wakes the bone
// organ and raises the gate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/achievement.hpp"
#include "game/flow/finish_script.hpp"
#include "game/interaction/pickups/basic_pickup_item_script.hpp"
#include "game/puzzles/miniscene_starter.hpp"
#include "game/puzzles/skulls/skull_slots_container.hpp"
#include "game/puzzles/teeth/tooth_script.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {
namespace {

// Plays scene 28 through taps and drags, checking that each puzzle answers before the next begins.
// After each action PlayTeeth runs frames until a component reports the result, within a frame
// limit. The order matters, because the key and then the chest supply what later drags need. A
// failed ASSERT returns from PlayTeeth at once, so later steps do not run on a half-done scene.
constexpr int kSkullShrine = 28;
constexpr int kSecond = 60;

void PlayTeeth(ChapterRun& run, ChapterProgress& progress) {
    run.Frames(2);
    ExpectRecognisable(
        run, "skull_shrine",
        {"hero", "SnakeHead", "Chest", "Skull2", "Skull Rack", "Trumpet", "UI/Story Caption"});
    auto& starter = run.Get<MinisceneStarter>("SnakeHead");
    run.TapWorld({-6.2f, 3.2f});
    ASSERT_TRUE(run.FramesUntil([&] { return starter.IsActivated; }, 15 * kSecond));
    run.Seconds(0.5f);
    ExpectRecognisable(run, "skull_shrine_jaw", {"Snake Jaw", "Tooth 0", "Tooth 11"});
    // The three groups together name each tooth from 0 to 11 once, and one group is finished
    // before the next starts.
    for (const std::vector<int>& colour :
         {std::vector<int>{0, 4, 7, 11}, std::vector<int>{1, 3, 8, 10},
          std::vector<int>{2, 5, 6, 9}})
        for (int i : colour) {
            auto& tooth = run.Get<ToothScript>("Tooth " + std::to_string(i));
            run.TapWorld(glm::vec2(tooth.GetTransform().Position()) + glm::vec2(0, -0.6f));
            run.Frames(2);
            ASSERT_TRUE(tooth.Hidden) << "tooth " << i;
        }
    // No tap closes the jaw here: the starter must go inactive by itself within 300 frames of the
    // last tooth.
    ASSERT_TRUE(run.FramesUntil([&] { return !starter.IsActivated; }, 5 * kSecond));
    run.Seconds(0.5f);

    ASSERT_TRUE(Take(run, {-6.2f, 0.25f}, "SnakeKey"));
    run.Drag(IconOf(run, "SnakeKey"), run.ScreenOf({-3.6f, 0.8f}), 0.5f);
    auto& chest = run.Get<BasicPickupItemScript>("Chest");
    ASSERT_TRUE(run.FramesUntil([&] { return chest.WasUsed; }, 15 * kSecond));
    run.Seconds(2.5f);
    ASSERT_TRUE(Take(run, {-0.6f, 0.3f}, "Skull2"));

    auto& rack = run.Get<SkullSlotsContainer>("Skull Rack");
    run.Drag(IconOf(run, "Skull2"), run.ScreenOf({3.48f, 3.0f}), 0.5f);
    run.Seconds(3);
    // No step here picks up Skull3, so its icon must already be in the inventory, unlike Skull2
    // from the chest.
    run.Drag(IconOf(run, "Skull3"), run.ScreenOf({5.32f, 3.0f}), 0.5f);
    ASSERT_TRUE(run.FramesUntil([&] { return rack.Tuned; }, 15 * kSecond));
    run.Seconds(1.5f);

    run.TapWorld({6.2f, 0.8f});
    ASSERT_TRUE(run.FramesUntil([&] { return run.Get<FinishScript>("Bone Organ").Finished; },
                                20 * kSecond));
    ExpectHeard(run, {"scene_music", "ToothMoveSound", "BreakClockSound", "ShowKey", "LockerSound",
                      "HangStone", "OrganRumble"});
    // Set only once the organ has finished, and before the wait for the scene to change.
    progress.achievements[static_cast<size_t>(Achievement::Snake)] = true;
    ASSERT_TRUE(run.WaitForSceneAfter(kSkullShrine));
}

const bool registered = RegisterScenePlayer(kSkullShrine, &PlayTeeth);

}  // namespace
}  // namespace veldgrim::test
