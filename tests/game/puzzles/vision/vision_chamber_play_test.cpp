// The vision chamber played as a player would: the moon in the window tapped, a tap on the
// crystal ball, the vision watched (a tap cuts its pause short), and the scene after it loaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/scene_manager.hpp"
#include "game/core/game_controller.hpp"
#include "game/puzzles/vision/vision_script.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

const std::vector<std::string> kSceneList = {
    "scenes/placeholder.json", "scenes/vision_chamber.json", "scenes/placeholder.json"};

TEST(VisionChamberPlayTest, TheBallShowsTheVisionAndTheSceneLeadsOn) {
    test::PuzzleWorld run;
    run.Load(test::GameScene("vision_chamber.json"), kSceneList, 1);
    run.Frames(2);
    // The moon in the window smiles at a tap.
    auto& moon = run.Get<vg::Animator>("The Moon");
    run.TapWorld({0.5f, 4.1f});
    run.Frames(3);
    EXPECT_EQ(moon.CurrentClipName(0), "Happy");
    EXPECT_TRUE(run.Get<vg::AudioSource>("AudioController/OrganSparkle").IsPlaying());
    run.Seconds(2);
    EXPECT_EQ(moon.CurrentClipName(0), "Calm");

    run.TapWorld({-0.5f, 1.0f});
    vg::SceneObject& veil = run.Object("Vision");
    ASSERT_TRUE(run.StepUntil([&] { return veil.ActiveInHierarchy(); }, 900));
    auto& vision = run.Get<VisionScript>("Vision");
    ASSERT_TRUE(run.StepUntil([&] { return vision.Opaque() && vision.Alpha() == 0; }, 300));
    // The vision shows a moment; a tap lets the veil come back at once.
    run.Seconds(1);
    run.TapWorld({0, 3});
    ASSERT_TRUE(run.StepUntil([&] { return vision.SecondGo(); }, 5));
    ASSERT_TRUE(run.StepUntil([&] { return !veil.ActiveInHierarchy(); }, 600));
    EXPECT_TRUE(GameController::Instance()->GetGameState().GetUserProgress().Achievements.at(
        static_cast<size_t>(Achievement::Magic)));
    ASSERT_TRUE(run.StepUntil([&] { return run.World().Scenes().ActiveSceneIndex() == 2; }, 900));
}

}  // namespace
}  // namespace veldgrim
