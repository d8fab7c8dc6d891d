// The queen of the last scene: she comes to her place before the mirror, struggles on the true path
// and walks off to the finish of whichever ending is reached.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"
#include "game/flow/zula.hpp"
#include "game/interaction/pickups/collectables.hpp"
#include "tests/game/flow/flow_world.hpp"
#include "tests/support/last_scene_potion.hpp"

namespace veldgrim {
namespace {

using test::FlowWorld;
constexpr int kLastScene = 39;
// Horizontal positions from left to right: the fake finish at -9, her place at -0.6 and the true
// finish at 1.3, so the direction she leaves in already tells the endings apart.
constexpr float kPlaceX = -0.6f, kTrueFinishX = 1.3f, kFakeFinishX = -9.0f;

struct QueenRun {
    FlowWorld run{VELDGRIM_DATA_DIR};
    vg::Ref<vg::SceneObject> queen;

    // With `herb`, every collectable is added before the last scene starts, so the scene is built
    // with the full collection already in place.
    explicit QueenRun(bool herb) {
        run.Controller();
        run.Frame();
        if (herb)
            for (int id = 0; id < CollectableSystem::kCollectableCount; ++id)
                CollectableSystem::Instance()->AddCollectable(id);
        run.Start(kLastScene);
        run.Frames(2);
        queen.Reset(run.World().Find("Zula"));
    }
    // Presses the button component directly, without a pointer. A missing object ends only this
    // helper; the test itself continues.
    void Press(const std::string& path) {
        vg::SceneObject* object = run.World().Find(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<vg::Button>()->Press();
    }
    float X() { return queen->GetTransform().Position().x; }
    bool In(const char* state) {
        return queen->GetComponentInChildren<vg::Animator>()->GetCurrentState().IsName(state);
    }
    // Waits up to 480 frames, or eight seconds, for her to come within 0.05 of her place, and
    // reports whether she did.
    bool ReachesPlace() {
        return run.StepUntil([&] { return std::abs(X() - kPlaceX) < 0.05f; }, 60 * 8);
    }
};

TEST(QueenWalks, SheComesToHerPlaceThenLeavesTheWayTheFakeEndingGoes) {
    QueenRun ending(false);
    ASSERT_TRUE(ending.queen);
    EXPECT_LT(ending.X(), -8.0f) << "she starts off at the left";
    ASSERT_TRUE(ending.ReachesPlace());
    ASSERT_TRUE(test::BrewAtTheAltar(ending.run, false));
    ASSERT_TRUE(test::DrinkFromTheChalice(ending.run));
    ending.run.Frames(60 * 3);
    EXPECT_FALSE(ending.In("Struggle")) << "no struggle without the true ending";
    // After three seconds she has to be left of -2.6, which shows the direction without demanding
    // that she has arrived.
    EXPECT_LT(ending.X(), kPlaceX - 2.0f) << "walking off towards the fake finish";
    // The reference is tested before X reads through it, in case she is removed on the way.
    EXPECT_TRUE(ending.run.StepUntil(
        [&] { return ending.queen && std::abs(ending.X() - kFakeFinishX) < 0.05f; }, 60 * 4))
        << "she reaches the fake finish";
    // Passing through the finish would satisfy the wait above; another second shows that she stops
    // there.
    ending.run.Seconds(1);
    ASSERT_TRUE(ending.queen);
    EXPECT_NEAR(ending.X(), kFakeFinishX, 0.05f) << "and stays there";
}

// The order is struggle, help, love, walk. "Struggle" must end within two frames of the help
// button, and only once "InLove" is reached is she given three seconds for the 1.9 units to the
// true finish.
TEST(QueenWalks, OnTheTruePathSheStrugglesThenWalksInLoveToTheTrueFinish) {
    QueenRun ending(true);
    ASSERT_TRUE(ending.queen);
    ASSERT_TRUE(ending.ReachesPlace());
    ASSERT_TRUE(test::BrewAtTheAltar(ending.run, true));
    ASSERT_TRUE(test::DrinkFromTheChalice(ending.run));
    ending.run.Frames(90);
    EXPECT_TRUE(ending.In("Struggle")) << "the darkened room makes her struggle";
    ending.Press("UI/True Path/Help Button");
    ending.run.Frames(2);
    EXPECT_FALSE(ending.In("Struggle"));
    ASSERT_TRUE(ending.run.StepUntil([&] { return ending.In("InLove"); }, 60 * 2));
    EXPECT_TRUE(
        ending.run.StepUntil([&] { return std::abs(ending.X() - kTrueFinishX) < 0.05f; }, 60 * 3))
        << "she reaches the true finish";
    ending.run.Seconds(1);
    ASSERT_TRUE(ending.queen);
    EXPECT_NEAR(ending.X(), kTrueFinishX, 0.05f) << "and stays there";
}

}  // namespace
}  // namespace veldgrim
