// The grave of masks played as a player would, by taps alone, from its start to the next scene:
// the stone masks carried onto their slabs (the first one onto a wrong slab and then corrected,
// which still opens the grave but without Stonemason), the clue read, the wall's faces pressed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_manager.hpp"
#include "game/core/game_controller.hpp"
#include "game/interaction/holdables/slot_checker.hpp"
#include "game/puzzles/masks/check_masks.hpp"
#include "game/puzzles/mini_scene_controller.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

const std::vector<std::string> kSceneList = {"scenes/placeholder.json", "scenes/mask_grave.json",
                                             "scenes/placeholder.json"};

bool Unlocked(Achievement achievement) {
    return GameController::Instance()->GetGameState().GetUserProgress().Achievements.at(
        static_cast<size_t>(achievement));
}

TEST(MaskGravePlayTest, TheGraveIsWonByTapsFromItsStartToTheNextSceneEvenAfterAWrongSlab) {
    test::PuzzleWorld run;
    run.Load(test::GameScene("mask_grave.json"), kSceneList, 1);
    run.Frames(2);
    PathMover& hero = run.Get<PathMover>("Player");

    // The sun mask onto the moon's slab, then taken up again; then each to the slab of its face.
    const std::vector<std::pair<glm::vec2, glm::vec2>> carries = {{{-6.4f, 0.7f}, {-2.2f, 1.0f}},
                                                                  {{-2.2f, 0.7f}, {0.0f, 1.0f}},
                                                                  {{-4.6f, 0.7f}, {2.2f, 1.0f}},
                                                                  {{4.4f, 0.7f}, {-2.2f, 1.0f}}};
    for (const auto& [stone, slab] : carries) {
        run.TapWorld(stone);
        ASSERT_TRUE(run.StepUntil([&] { return hero.HeldItem.Get() != nullptr; }, 900));
        run.Seconds(1);
        run.TapWorld(slab);
        ASSERT_TRUE(run.StepUntil([&] { return hero.HeldItem.Get() == nullptr; }, 900));
        run.Seconds(1);
    }
    auto& grave = run.Get<SlotChecker>("Grave");
    ASSERT_TRUE(run.StepUntil([&] { return grave.Checked(); }, 60));
    EXPECT_FALSE(Unlocked(Achievement::Stonemason)) << "a mask once lay on a wrong slab";
    EXPECT_TRUE(run.Object("Clue").ActiveInHierarchy()) << "the grave shows its clue";

    auto& wall = run.Get<MiniSceneController>("MiniScene");
    run.TapWorld({5.6f, 3.6f});
    ASSERT_TRUE(run.StepUntil([&] { return wall.miniscene; }, 900));
    run.Seconds(1.2f);
    for (const std::string& face : {"Mask Owl", "Mask Star", "Mask Tusk"}) {
        run.TapWorld(glm::vec2(run.Object(face).GetTransform().Position()));
        run.Frames(2);
    }
    EXPECT_TRUE(run.Get<CheckMasks>("MiniScene").Solved());
    ASSERT_TRUE(run.StepUntil([&] { return !wall.miniscene; }, 200));
    run.Seconds(2.5f);

    run.TapWorld({9.7f, 1.8f});
    ASSERT_TRUE(run.StepUntil([&] { return run.World().Scenes().ActiveSceneIndex() == 2; }, 900));
}

}  // namespace
}  // namespace veldgrim
