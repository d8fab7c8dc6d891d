// The shipped camera demo played by taps: its two herbs are taken and remembered, its checkpoint
// is passed on the way, the crumbling ledge beyond kills the hero, who comes back at the
// checkpoint, and the scene's exit still leads on.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/ui/button.hpp"
#include "game/core/game_controller.hpp"
#include "game/flow/scene_loader.hpp"
#include "game/input/pointer_2d_game_input.hpp"
#include "game/interaction/pickups/collectables.hpp"
#include "game/walking/hero/chlopek_is_die.hpp"
#include "game/walking/path_mover.hpp"
#include "game/walking/triggers/hero_trap.hpp"
#include "tests/game/flow/flow_world.hpp"

namespace veldgrim {
namespace {

constexpr int kCameraDemo = 2;

class CameraDemoDeathTest : public ::testing::Test {
  protected:
    test::FlowWorld run{VELDGRIM_DATA_DIR};

    void SetUp() override {
        // The collectables system comes with the game's templates; the scene only shows herbs.
        run.World().CreateObject(CollectableSystem::kObjectName).AddComponent<CollectableSystem>();
        Pointer2DGameInput::Instance();
        run.Start(kCameraDemo);
        run.Frames(2);
    }

    vg::SceneObject& HeroPart(const std::string& part) {
        vg::SceneObject* found = run.Object("Player").GetTransform().Find(part);
        if (!found) throw std::runtime_error("no such part of the hero: " + part);
        return *found;
    }
    ChlopekIsDie& Death() { return *HeroPart("Body").GetComponent<ChlopekIsDie>(); }
    glm::vec3 HeroAt() { return run.Object("Player").GetTransform().Position(); }
    bool Stopped() { return run.Get<PathMover>("Player").Stopped(); }
    void WalkTo(glm::vec2 point) {
        run.TapWorld(point);
        run.Frames(2);
        ASSERT_LT(run.FramesUntil([&] { return Stopped(); }, 900), 900) << "still walking";
    }
    std::vector<int> Found() {
        std::vector<int> ids;
        for (const Collectable& c : run.Controller().GetGameState().GetCollectables())
            ids.push_back(c.ID);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // The player's swipe, reduced to where it leaves the view.
    void ViewAt(float x) {
        vg::Transform& camera = run.Object("Main Camera").GetTransform();
        camera.SetPosition({x, camera.Position().y, camera.Position().z});
    }
};

TEST_F(CameraDemoDeathTest, HerbsCheckpointLedgeAndExitWork) {
    ASSERT_EQ(run.ActiveIndex(), kCameraDemo);
    const vg::Ref<vg::SceneObject> west(&run.Object("Artemisia West"));
    const vg::Ref<vg::SceneObject> east(&run.Object("Artemisia East"));

    WalkTo({-6.5f, 0.45f});  // the western herb
    run.Seconds(1.5f);
    ASSERT_TRUE(west);
    EXPECT_FALSE(west->ActiveSelf()) << "taken";
    EXPECT_EQ(Found(), std::vector<int>{2});

    WalkTo({8.0f, 0.45f});  // past the checkpoint to the eastern herb
    run.Seconds(1.5f);
    ASSERT_TRUE(east);
    EXPECT_FALSE(east->ActiveSelf());
    EXPECT_EQ(Found(), (std::vector<int>{2, 3}));
    ChlopekIsDie& death = Death();
    EXPECT_TRUE(death.CheckedPoint);
    EXPECT_EQ(death.PlayerCheckPoint.Get(), run.World().Find("CheckPoint"));
    EXPECT_FALSE(death.achievementFail);

    WalkTo({11.0f, 0.0f});  // the fork at the foot of the ledge is safe
    EXPECT_FALSE(death.achievementFail);
    ViewAt(10.0f);
    run.TapWorld({16.0f, 3.0f});  // up the crumbling ledge
    vg::Animator& animator = *HeroPart("Body").GetComponent<vg::Animator>();
    ASSERT_LT(
        run.FramesUntil([&] { return animator.GetCurrentState().IsTag(HeroTrap::kDeathTag); }, 600),
        600);
    EXPECT_GT(HeroAt().y, 1.5f) << "caught on the ledge";
    EXPECT_TRUE(run.Get<vg::AudioSource>("LedgeCrumbleSound").IsPlaying());
    ViewAt(0.0f);
    ASSERT_LT(run.FramesUntil([&] { return death.FadingIn(); }, 300), 300);
    EXPECT_NEAR(HeroAt().x, 6.0f, 1e-4f);
    EXPECT_NEAR(HeroAt().y, 0.0f, 1e-4f);
    EXPECT_NEAR(run.Object("Main Camera").GetTransform().Position().x, 10.0f, 1e-4f)
        << "the view of the checkpoint";
    ASSERT_LT(run.FramesUntil([&] { return !death.RestartRunning(); }, 300), 300);
    EXPECT_TRUE(death.achievementFail);
    EXPECT_EQ(Found(), (std::vector<int>{2, 3})) << "the herbs stay found";
    EXPECT_EQ(run.ActiveIndex(), kCameraDemo) << "no reload after the checkpoint";

    run.Seconds(1.0f);
    WalkTo({4.0f, 0.0f});
    EXPECT_NEAR(HeroAt().x, 4.0f, 0.05f) << "he walks again";

    run.Get<vg::Button>("UI/Leave For The Next Scene").Press();
    ASSERT_LT(run.FramesUntil([&] { return run.ActiveIndex() == kCameraDemo + 1; }, 900), 900);
}

}  // namespace
}  // namespace veldgrim
