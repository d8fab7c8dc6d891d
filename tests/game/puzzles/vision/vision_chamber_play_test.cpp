// The vision chamber played as a player would: a tap on the crystal ball, the vision watched to
// its end, and the scene after it loaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_manager.hpp"
#include "game/core/game_controller.hpp"
#include "game/puzzles/vision/vision_script.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

const std::vector<std::string> kSceneList = {"scenes/placeholder.json",
                                             "scenes/vision_chamber.json",
                                             "scenes/placeholder.json"};

TEST(VisionChamberPlayTest, TheBallShowsTheVisionAndTheSceneLeadsOn) {
    test::PuzzleWorld run;
    run.Load(test::GameScene("vision_chamber.json"), kSceneList, 1);
    run.Frames(2);
    run.TapWorld({-0.5f, 1.0f});
    ASSERT_TRUE(run.StepUntil([&] { return run.Find("UI/Vision") != nullptr; }, 900));
    auto& vision = run.Get<VisionScript>("UI/Vision");
    for (int i = 0; i < 40; ++i) {
        run.Seconds(0.25f);
        std::printf("%d a=%.2f second=%d opaque=%d\n", i, vision.Alpha(), vision.SecondGo(), vision.Opaque());
    }
    ASSERT_TRUE(run.StepUntil([&] { return run.World().Scenes().ActiveSceneIndex() == 2; }, 900));
}

}  // namespace
}  // namespace veldgrim
