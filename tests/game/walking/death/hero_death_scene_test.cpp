// The hero's death with the shipped hero template: a trap in a small fixture scene kills him, the
// level restarts before any checkpoint, and after one the screen fades and he comes back there.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/graphic.hpp"
#include "game/flow/check_point.hpp"
#include "game/input/pointer_2d_game_input.hpp"
#include "game/walking/hero/chlopek_is_die.hpp"
#include "game/walking/path_mover.hpp"
#include "game/walking/triggers/hero_trap.hpp"
#include "tests/support/param_names.hpp"
#include "tests/support/scene_world.hpp"

namespace veldgrim::test {
namespace {

constexpr float kTrapLeft = 4.5f;  // the pit's area starts here; the hero's feet reach 0.3 ahead

// Loads the trap scene and looks its objects up by name. Each accessor searches anew, so it finds
// the current hero even after a reload, whereas a reference kept from before a reload must no
// longer be used.
class DeathTrapWorld : public SceneWorld {
  public:
    DeathTrapWorld() : SceneWorld(SceneWorldOptions().Fixtures("walking").Tag("death")) {
        Pointer2DGameInput::Instance();
        // Listed, so that a restart can reload it.
        World().Scenes().SetSceneList({Fixture("death_trap.json").string()});
        // Filled by the loader, so a broken fixture reports its reason. EXPECT is used because the
        // ASSERT macros return from the function, which a constructor does not allow.
        std::string error;
        EXPECT_TRUE(World().Scenes().LoadSceneNow(0, &error)) << error;
        Frames(2);
    }

    PathMover& Mover() { return Get<PathMover>("Player"); }
    // A part of the hero; he may hang below the edge he stands on, so found from him.
    vg::SceneObject& HeroPart(const std::string& part) {
        // The part may be a path below the hero, such as DeathFade/BlackScreen.
        vg::SceneObject* found = Object("Player").GetTransform().Find(part);
        // Throwing names the missing part in the test report, where a null would only crash later.
        if (!found) throw std::runtime_error("no such part of the hero: " + part);
        return *found;
    }
    template <class T>
    T& Hero(const std::string& part) {
        T* component = HeroPart(part).GetComponent<T>();
        if (!component) throw std::runtime_error("no such component on the hero's " + part);
        return *component;
    }
    ChlopekIsDie& Death() { return Hero<ChlopekIsDie>("Body"); }
    vg::Animator& HeroAnimator() { return Hero<vg::Animator>("Body"); }
    float Black() { return Hero<vg::Graphic>("DeathFade/BlackScreen").Color.a; }
    glm::vec3 HeroAt() { return Object("Player").GetTransform().Position(); }
    glm::vec3 CameraAt() { return Object("Main Camera").GetTransform().Position(); }
    HeroTrap& Trap() { return Get<HeroTrap>("Thorn Pit"); }
    // Judged by the tag of the animation state, so it is true only while the death animation
    // really plays, whatever the death handler's own flags say.
    bool Dying() { return HeroAnimator().GetCurrentState().IsTag(HeroTrap::kDeathTag); }

    // Taps past the pit and waits until it has caught him.
    void WalkIntoThePit() {
        // The target lies beyond the pit's left edge at 4.5, so the way there leads through it.
        TapWorld({7.5f, 0.0f});
        // The wait returns the number of frames used, and the limit itself if the condition never
        // came true. A failed ASSERT leaves only this helper, so the calling test runs on.
        ASSERT_LT(FramesUntil([&] { return Dying(); }, 300), 300) << "the pit never caught him";
    }
};

TEST(HeroDeathSceneTest, BeforeAnyCheckpointThePitRestartsTheLevel) {
    DeathTrapWorld world;
    // The checkpoint stands at 0, between the start at -4 and the pit. Switched off, it cannot be
    // passed on the way.
    world.Object("CheckPoint").SetActive(false);
    // Kept for comparing addresses only. The object is gone after the reload and must not be read.
    const vg::SceneObject* oldHero = &world.Object("Player");

    world.WalkIntoThePit();
    const float caughtAt = world.HeroAt().x;
    // The feet touch first: he should be caught at about 4.5 - 0.3 = 4.2, and the check accepts
    // anything above 4.1.
    EXPECT_GT(caughtAt + 0.3f, kTrapLeft - 0.1f);
    world.Seconds(0.5f);
    EXPECT_NEAR(world.HeroAt().x, caughtAt, 0.06f) << "he stops where the ground gives way";
    EXPECT_EQ(world.Trap().Springs(), 1);

    world.Seconds(1.0f);  // the fall ends and the level reloads
    ASSERT_NE(world.Find("Player"), oldHero) << "a fresh scene";
    EXPECT_FLOAT_EQ(world.HeroAt().x, -4.0f);
    EXPECT_FALSE(world.Death().achievementFail) << "the fresh scene knows nothing of it";
    // It was switched off above, so finding it on again shows that the scene came fresh from its
    // file.
    EXPECT_TRUE(world.Object("CheckPoint").ActiveSelf());
    EXPECT_FALSE(world.Dying());
}

TEST(HeroDeathSceneTest, AfterTheCheckpointTheScreenFadesAndHeroAndCameraComeBackThere) {
    DeathTrapWorld world;
    const vg::SceneObject* hero = &world.Object("Player");
    world.WalkIntoThePit();
    EXPECT_TRUE(world.Get<vg::AudioSource>("Crumble").IsPlaying()) << "the trap's effect";
    ChlopekIsDie& death = world.Death();
    EXPECT_TRUE(death.CheckedPoint) << "the checkpoint found the template's death handler";
    EXPECT_EQ(death.PlayerCheckPoint.Get(), world.Find("CheckPoint"));
    // The fade waits for the fall, so the screen is still clear when he has only just been caught.
    EXPECT_FLOAT_EQ(world.Black(), 0.0f);

    ASSERT_LT(world.FramesUntil([&] { return death.FadingOut; }, 120), 120);
    EXPECT_TRUE(death.achievementFail);
    // Walking is off during the restart, so no path can carry him away from the checkpoint.
    EXPECT_FALSE(world.Mover().Enabled());
    world.Frames(10);
    EXPECT_GT(world.Black(), 0.0f) << "the screen darkens";
    EXPECT_GT(world.HeroAt().x, 4.0f) << "not moved before the screen is dark";

    // Fading in begins once hero and camera have been moved, so their new places can be checked
    // from here.
    ASSERT_LT(world.FramesUntil([&] { return death.FadingIn(); }, 120), 120);
    // Leaves a little room below 1, as the screen may already have begun to clear in this frame.
    EXPECT_GE(world.Black(), 0.9f);
    EXPECT_NEAR(world.HeroAt().x, 0.0f, 1e-4f);
    // A positive horizontal scale is the unmirrored picture.
    EXPECT_GT(world.Object("Player").GetTransform().LocalScale().x, 0.0f) << "faces right";
    EXPECT_NEAR(world.CameraAt().x, 1.0f, 1e-4f) << "the scene's main camera, the field unset";
    EXPECT_NEAR(world.CameraAt().y, 1.5f, 1e-4f);

    ASSERT_LT(world.FramesUntil([&] { return !death.RestartRunning(); }, 120), 120);
    EXPECT_FLOAT_EQ(world.Black(), 0.0f);
    EXPECT_TRUE(world.Mover().Enabled());
    // The same address as before the death, unlike the restart without a checkpoint, which builds
    // a new hero.
    EXPECT_EQ(&world.Object("Player"), hero) << "no reload";
    EXPECT_TRUE(death.achievementFail);
    world.Seconds(1.0f);
    EXPECT_TRUE(world.HeroAnimator().GetCurrentState().IsName("Idle"));
    // The pose, and the colour below, must be back to neutral, so nothing of the death stays on
    // him.
    EXPECT_NEAR(world.HeroPart("Body").GetTransform().LocalEulerAngles().z, 0.0f, 1e-3f)
        << "back on his feet";
    EXPECT_EQ(world.Hero<vg::SpriteRenderer>("Body").Color, glm::vec4(1.0f));

    world.TapWorld({-3.0f, 0.0f});
    world.Seconds(2.0f);
    EXPECT_NEAR(world.HeroAt().x, -3.0f, 0.05f) << "he walks again";
}

// He last stood facing left (put on his edge with the flip), then died on the far edge: he comes
// back on his feet, facing right, and his first walk sets off from the checkpoint.
TEST(HeroDeathSceneTest, AfterACheckpointRestartHeStandsUprightAndWalksFromThere) {
    DeathTrapWorld world;
    vg::Transform& hero = world.Object("Player").GetTransform();
    world.TapWorld({-5.0f, 0.0f});
    ASSERT_LT(world.FramesUntil([&] { return world.Mover().Stopped(); }, 300), 300);
    ASSERT_LT(hero.LocalScale().x, 0.0f) << "he faces left";
    world.Seconds(0.6f);  // past the cooldown between two taps
    world.WalkIntoThePit();
    ChlopekIsDie& death = world.Death();
    ASSERT_LT(world.FramesUntil([&] { return death.FadingIn(); }, 300), 300);
    ASSERT_LT(world.FramesUntil([&] { return !death.RestartRunning(); }, 120), 120);
    EXPECT_GT(hero.LocalToWorld()[1].y, 0.0f) << "not upside down";
    EXPECT_GT(hero.LocalScale().y, 0.0f) << "nor about to be at his next turn";
    EXPECT_GT(hero.LocalToWorld()[0].x, 0.0f) << "faces right";

    world.Seconds(1.0f);
    world.TapWorld({-3.0f, 0.0f});
    float last = world.HeroAt().x;
    for (int frame = 0; frame < 20; ++frame) {
        world.Frame();
        EXPECT_LE(world.HeroAt().x, last + 1e-4f) << "frame " << frame << ": he walks off right";
        last = world.HeroAt().x;
    }
    world.Seconds(2.0f);
    EXPECT_NEAR(world.HeroAt().x, -3.0f, 0.05f);
    EXPECT_GT(hero.LocalToWorld()[1].y, 0.0f);
}

TEST(HeroDeathSceneTest, SteppingInAgainDuringTheRestartStartsNoSecondOne) {
    DeathTrapWorld world;
    world.WalkIntoThePit();
    ChlopekIsDie& death = world.Death();
    vg::Transform& hero = world.Object("Player").GetTransform();
    // Moves him by hand from 3, left of the pit, to 5, inside it. The two frames after each move
    // let the trap notice him leaving and entering, which gives it a fresh entry each time.
    auto stepOutAndIn = [&] {
        hero.SetPosition({3.0f, 0.0f, 0.0f});
        world.Frames(2);
        hero.SetPosition({5.0f, 0.0f, 0.0f});
        world.Frames(2);
    };
    stepOutAndIn();  // while he falls
    ASSERT_LT(world.FramesUntil([&] { return death.FadingOut; }, 120), 120);
    // He is placed in the pit again here, yet the running restart still has to bring him to the
    // checkpoint.
    stepOutAndIn();  // while the screen darkens
    ASSERT_LT(world.FramesUntil([&] { return death.FadingIn(); }, 120), 120);
    ASSERT_LT(world.FramesUntil([&] { return !death.RestartRunning(); }, 120), 120);
    EXPECT_EQ(world.Trap().Springs(), 1);

    // Getting the limit of 180 back means the death state never came up in all those frames.
    EXPECT_EQ(world.FramesUntil([&] { return world.Dying(); }, 180), 180)
        << "no death left over for later";
    EXPECT_FALSE(death.FadingOut);
    EXPECT_NEAR(world.HeroAt().x, 0.0f, 1e-4f);

    // Something else falling in is no hero.
    vg::SceneObject& crate = world.World().CreateObject("Crate");
    // A trigger collider lets the crate overlap the pit, so the trap has an entry to refuse and
    // does not merely miss the crate.
    crate.AddComponent<vg::BoxCollider2D>()->IsTrigger = true;
    crate.GetTransform().SetPosition({5.0f, 0.5f, 0.0f});
    world.Frames(3);
    EXPECT_EQ(world.Trap().Springs(), 1);

    world.WalkIntoThePit();  // a second, later death is a death again
    EXPECT_EQ(world.Trap().Springs(), 2);
    // The second death must go through the same fade, so no flag from the first may block it.
    ASSERT_LT(world.FramesUntil([&] { return death.FadingOut; }, 120), 120)
        << "a revive call left over from the first fade would cut this one short";
}

// Every action trigger the game fires on the hero plays out and leaves him idle and able to walk;
// those the controller lacks (the river's hammering is animated without the hero) change nothing.
class HeroTriggerTest : public ::testing::TestWithParam<const char*> {};

TEST_P(HeroTriggerTest, LeavesTheHeroIdleAndWalking) {
    DeathTrapWorld world;
    // With the pit off, a state other than Idle can only come from the trigger under test.
    world.Object("Thorn Pit").SetActive(false);
    world.HeroAnimator().SetTrigger(GetParam());
    // Three seconds give the action time to play out and return to Idle by itself.
    world.Seconds(3.0f);
    // On failure the name of the state he is stuck in is printed.
    EXPECT_TRUE(world.HeroAnimator().GetCurrentState().IsName("Idle"))
        << world.HeroAnimator().GetCurrentState().name;
    // From the start at -4 this is a walk of two units, and arriving shows that the action left
    // the mover working.
    world.TapWorld({-2.0f, 0.0f});
    world.Seconds(1.5f);
    EXPECT_NEAR(world.HeroAt().x, -2.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(HeroDeathSceneTest, HeroTriggerTest,
                         ::testing::Values("PickLow", "PickMed", "PickHigh", "PickLowBig", "PutLow",
                                           "WhatToDo", "KnockBasket", "HideArtemisia",
                                           "TakeArtemisia", "GiveMed", "InLove", "ReadyUp",
                                           "GrabDrag", "Cut", "UseHammer", "NoSuchTrigger"),
                         PrintedName{});

}  // namespace
}  // namespace veldgrim::test
