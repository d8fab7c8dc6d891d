/*
 * Walks the hero through the trigger objects of triggers.json and checks how they change the walk
 * or the graph. Tests switch off objects that would interfere with the one under test before the
 * walk starts.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "game/debug/tuning_options.hpp"
#include "game/walking/graph/edge.hpp"
#include "tests/game/walking/hero/walk_scene.hpp"

namespace veldgrim::test {

TEST(WalkingTriggerSceneTest, StopperTurnsTheHeroBackToTheStopPointFacingLeft) {
    WalkScene scene("triggers.json");
    scene.Object("WaterSpeed").SetActive(false);
    scene.Object("Edge X").SetActive(false);
    ASSERT_TRUE(scene.Hero().GoToPosition({9, 0, 0}));
    scene.WalkToEnd();
    // The walk aimed at x = 9; ending at 3 shows that the stopper replaced the target on the way.
    EXPECT_NEAR(scene.HeroPosition().x, 3.0f, 1e-3f);
    EXPECT_LT(scene.Hero().GetTransform().LocalScale().x, 0);
}

TEST(WalkingTriggerSceneTest, ChestEdgeStopClosesEdgeX) {
    WalkScene scene("triggers.json");
    scene.Object("Stopper").SetActive(false);
    // Has to exist before the walk, because the message is logged during it.
    vg::log::Capture capture;
    ASSERT_TRUE(scene.Hero().GoToPosition({2, 0, 0}));
    scene.WalkToEnd();
    EXPECT_TRUE(capture.Contains(vg::log::Level::Info, "BLAH"));
    EXPECT_FALSE(scene.Object("Edge X").GetComponent<Edge>()->IsActive);
}

TEST(WalkingTriggerSceneTest, WaterSpeedFollowsTheTuningPanelWhileEnabled) {
    TuningOptions& tuning = TuningOptions::Current();
    // The tuning panel outlives this scene, so its value is saved here and put back at the end for
    // later tests.
    const float saved = tuning.WaterLevelPlayerSpeed();
    WalkScene scene("triggers.json");
    Edge& edge = *scene.Object("AB").GetComponent<Edge>();
    EXPECT_FLOAT_EQ(edge.MoveSpeedMultiplier, saved);
    tuning.SetWaterLevelPlayerSpeed(4.0f);
    tuning.OnPropertyChanged("WaterLevelPlayerSpeed");
    EXPECT_FLOAT_EQ(edge.MoveSpeedMultiplier, 4.0f);
    scene.Object("WaterSpeed").SetActive(false);
    tuning.SetWaterLevelPlayerSpeed(1.5f);
    tuning.OnPropertyChanged("WaterLevelPlayerSpeed");
    EXPECT_FLOAT_EQ(edge.MoveSpeedMultiplier, 4.0f) << "disabled: the last value stays";
    tuning.SetWaterLevelPlayerSpeed(saved);
}

}  // namespace veldgrim::test
