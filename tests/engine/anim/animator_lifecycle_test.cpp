/*
 * Checks what happens to an animator's time, state and parameters when the game pauses, the
 * component is disabled, or its object is deactivated or destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "anim_test_support.hpp"

namespace vg::test {
namespace {

class AnimatorLifecycle : public AnimatorTest {};

TEST_F(AnimatorLifecycle, ScaledTimeStopsWhileTheGameIsPaused) {
    Animator& a = Animate("hero");
    world.SetTimeScale(0);
    Frames(4);
    EXPECT_FLOAT_EQ(a.GetCurrentState().normalizedTime, 0.0f);
    world.SetTimeScale(1);
    Frames(2);
    EXPECT_FLOAT_EQ(a.GetCurrentState().normalizedTime, 0.25f);
}

TEST_F(AnimatorLifecycle, DisablingPausesButDeactivatingTheObjectStartsOverFromTheDefaults) {
    Animator& a = Animate("hero");
    a.Play("Hurt");
    Frames(2);
    a.SetEnabled(false);
    // These three frames must not count: the time stays at the 2 x 0.125 = 0.25 reached before.
    Frames(3);
    a.SetEnabled(true);
    EXPECT_TRUE(a.GetCurrentState().IsName("Hurt"));
    EXPECT_FLOAT_EQ(a.GetCurrentState().normalizedTime, 0.25f);

    // Set before the object is switched off, so that the later check can see parameters being
    // reset too. No frame runs between the two SetActive calls; the toggle alone causes the
    // restart.
    a.SetBool("Move", true);
    hero.SetActive(false);
    hero.SetActive(true);
    EXPECT_TRUE(a.GetCurrentState().IsName("Idle"));
    EXPECT_FLOAT_EQ(a.GetCurrentState().normalizedTime, 0.0f);
    EXPECT_FALSE(a.GetBool("Move"));

    SceneObject& other = Character("Other");
    Animator& kept = Animate("hero", &other);
    kept.KeepStateOnDisable = true;
    kept.Play("Hurt");
    Frames(1);
    other.SetActive(false);
    other.SetActive(true);
    EXPECT_TRUE(kept.GetCurrentState().IsName("Hurt"));
}

TEST_F(AnimatorLifecycle, DestroyedAnimatorsAreDroppedAndTheWorldGoesOn) {
    SceneObject& other = Character("Other");
    Animator& survivor = Animate("hero", &other);
    Animate("events");
    Frames(1);
    // From here on the test uses only the survivor and a lookup by name, since the fixture's hero,
    // log and body belong to the destroyed object. The survivor counts all three frames: 3 x 0.125
    // = 0.375.
    world.Destroy(hero);
    Frames(2);
    EXPECT_EQ(world.Find("Hero"), nullptr);
    EXPECT_FLOAT_EQ(survivor.GetCurrentState().normalizedTime, 0.375f);
}

}  // namespace
}  // namespace vg::test
