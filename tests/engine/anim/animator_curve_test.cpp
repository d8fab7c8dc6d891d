/*
 * Compares the values that clips write into transforms, active flags, sprites and colours with
 * those worked out from the curves at known times. Each test builds the child objects its
 * controller names, steps the world in eighths of a second and reads the driven components
 * directly. Because the step is exact in binary, the expected values fall on precise curve points.
 * Further tests cover root motion, which moves the parent in place of the animated object, and
 * layers blended by weight.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "anim_test_support.hpp"
#include "engine/core/log.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace vg::test {
namespace {

class AnimatorCurves : public AnimatorTest {};

TEST_F(AnimatorCurves, DriveTheTransformAndTheActiveFlagOfChildrenInactiveOnesIncluded) {
    SceneObject& arm = Child("Arm");
    SceneObject& hand = Child("Hand", &arm);
    Animate("curves");
    const Transform& t = arm.GetTransform();

    // The linear values here are fractions of the whole pose: x is 4 x 0.125 = 0.5 and the angle
    // is 90 x 0.125 = 11.25.
    Frames(1);  // 0.125 into the one-second pose
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(t.LocalPosition().y, 0.0f) << "step: holds until the next key";
    EXPECT_FLOAT_EQ(t.LocalPosition().z, -0.125f);
    EXPECT_NEAR(t.LocalEulerAngles().z, 11.25f, 1e-3f);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1.25f);
    EXPECT_FLOAT_EQ(t.LocalScale().y, 1.25f);
    EXPECT_FALSE(hand.ActiveSelf());

    Seconds(0.375f);  // 0.5
    EXPECT_FLOAT_EQ(t.LocalPosition().y, 2.0f);
    EXPECT_NEAR(t.LocalEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(t.LocalScale().y, 2.0f);
    EXPECT_TRUE(hand.ActiveSelf()) << "found and switched on although it was inactive";

    // Scale y has turned round since 0.5: it rose from 1.25 to 2 and is now back at 1.5, unlike x,
    // which rises to the end.
    Frames(2);  // 0.75
    EXPECT_FLOAT_EQ(t.LocalPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(t.LocalScale().y, 1.5f);

    Frames(4);  // past the end of a clip that does not loop: the last values hold
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 4.0f);
    EXPECT_NEAR(t.LocalEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 3.0f);
}

TEST_F(AnimatorCurves, SpeedMultiplierParameterAndAnimatorSpeedScaleTheStateTime) {
    Animator& a = Animate("hero");
    a.SetBool("Move", true);
    // The first frame only starts the fade, with Walk at 0; the other four add 4 x 0.125 = 0.5.
    Frames(5);  // the fade to Walk ends with Walk half a pass in
    ASSERT_TRUE(a.GetCurrentState().IsName("Walk"));
    ASSERT_FLOAT_EQ(a.GetCurrentState().normalizedTime, 0.5f);

    // This is the controller's parameter, separate from the animator's own Speed field set further
    // down. Two frames at double speed add 2 x 0.125 x 2 = 0.5, and the normalised time reaches 1
    // without wrapping to 0.
    a.SetFloat("Speed", 2);
    Frames(2);
    EXPECT_FLOAT_EQ(a.GetCurrentState().normalizedTime, 1.0f);
    EXPECT_FLOAT_EQ(a.GetCurrentState().speed, 2.0f);

    a.SetFloat("Speed", 0);
    Frames(3);
    EXPECT_FLOAT_EQ(a.GetCurrentState().normalizedTime, 1.0f);

    // The two factors multiply: 2 x 0.5 = 1, so two frames add just 0.25.
    a.SetFloat("Speed", 2);
    a.Speed = 0.5f;
    Frames(2);
    EXPECT_FLOAT_EQ(a.GetCurrentState().normalizedTime, 1.25f);
}

TEST_F(AnimatorCurves, DriveTheSpriteRendererBySpriteNameAndColour) {
    SpriteLibrary& sprites = SpriteLibrary::Of(world);
    sprites.Add(SpriteLibrary::Placeholder("eyes_open"));
    sprites.Add(SpriteLibrary::Placeholder("eyes_shut"));
    auto* face = Child("Face").AddComponent<SpriteRenderer>();
    Child("Plain");  // no renderer to take its curve
    // Opened before the animator exists so that the first complaint about Plain is caught,
    // whichever frame it comes in.
    log::Capture capture;
    Animate("sprites");

    Frames(2);  // 0.25
    ASSERT_TRUE(face->Sprite);
    EXPECT_EQ(face->Sprite->Name(), "eyes_open");
    EXPECT_FLOAT_EQ(face->Color.r, 0.75f);
    EXPECT_FLOAT_EQ(face->Color.a, 0.75f);
    Frames(2);  // 0.5
    EXPECT_EQ(face->Sprite->Name(), "eyes_shut");
    EXPECT_FLOAT_EQ(face->Color.g, 0.5f);
    // Nine frames in all make 1.125 s, so the looping clip is back in the part that shows the open
    // eyes.
    Frames(5);  // wrapped to 0.125
    EXPECT_EQ(face->Sprite->Name(), "eyes_open");
    EXPECT_EQ(capture.Count("\"SpriteRenderer.color\" of \"Plain\""), 1u)
        << "a target without a renderer is reported once";
}

TEST_F(AnimatorCurves, DriveTheColourOfWidgetImagesAndTexts) {
    auto* black = Child("Black").AddComponent<Image>();
    auto* caption = Child("Caption").AddComponent<Text>();
    Animator& a = Animate("screen_fade");
    Frames(2);
    EXPECT_FLOAT_EQ(black->Color.a, 0.0f);
    EXPECT_FLOAT_EQ(caption->Color.a, 1.0f) << "not driven before the fade";

    a.SetTrigger("Fade");
    // One frame takes the transition at time 0 and four more advance the clip. Image and text run
    // in opposite directions, so both alphas meet at 0.5.
    Frames(5);  // 0.5 into the fade
    EXPECT_FLOAT_EQ(black->Color.a, 0.5f);
    EXPECT_FLOAT_EQ(black->Color.r, 0.0f);
    EXPECT_FLOAT_EQ(caption->Color.a, 0.5f);
    Frames(8);  // the clip holds its last values
    EXPECT_FLOAT_EQ(black->Color.a, 1.0f);
    EXPECT_FLOAT_EQ(caption->Color.a, 0.0f);
    EXPECT_FLOAT_EQ(caption->Color.g, 1.0f);
}

TEST_F(AnimatorCurves, ATargetPathThatIsMissingWarnsOnce) {
    Animator& a = Animate("curves");
    a.Play("Haunt");
    // Play has already run at this point, so the counted warning has to come from the frames, and
    // six of them must give just one.
    log::Capture capture;
    Frames(6);
    EXPECT_EQ(capture.Count("no object \"Ghost\""), 1u);
}

class AnimatorRootMotion : public AnimatorTest {};

// At 1.5 s the looping curve itself has fallen back to 1, while the parent must stand at 2 x 1.5 =
// 3. The motion therefore has to be summed from frame to frame, with the jump at the wrap left
// out.
TEST_F(AnimatorRootMotion, MovesTheParentAcrossLoopsAndLeavesTheAnimatedObjectInPlace) {
    SceneObject& mover = world.CreateObject("Mover");
    mover.GetTransform().SetPosition({5, 0, 0});
    SceneObject& climber = world.CreateObject("Climber", &mover);
    Animator& a = Animate("curves", &climber);
    a.ApplyRootMotion = true;
    a.Play("Climb");  // the root rises 2 per one-second pass

    Seconds(1.5f);
    EXPECT_FLOAT_EQ(mover.GetTransform().Position().y, 3.0f);
    EXPECT_FLOAT_EQ(mover.GetTransform().Position().x, 5.0f);
    EXPECT_FLOAT_EQ(climber.GetTransform().LocalPosition().y, 0.0f);

    // The state time is now 1.625, or 0.625 into the pass, and 2 x 0.625 = 1.25. The parent keeps
    // the height it has gained.
    a.ApplyRootMotion = false;  // the animation now moves the object itself
    Frames(1);
    EXPECT_FLOAT_EQ(climber.GetTransform().LocalPosition().y, 1.25f);
    EXPECT_FLOAT_EQ(mover.GetTransform().Position().y, 3.0f);
}

TEST_F(AnimatorRootMotion, FollowsTheParentsFacing) {
    SceneObject& mover = world.CreateObject("Mover");
    mover.GetTransform().SetLocalEulerAngles({0, 0, 90});  // the climb's up now points to -x
    SceneObject& climber = world.CreateObject("Climber", &mover);
    Animator& a = Animate("curves", &climber);
    a.ApplyRootMotion = true;
    a.Play("Climb");
    // Half a pass climbs 1 unit, turned by the parent's rotation from +y to -x; the tolerance
    // allows for rounding in the rotation.
    Seconds(0.5f);
    EXPECT_NEAR(mover.GetTransform().Position().x, -1.0f, 1e-5f);
    EXPECT_NEAR(mover.GetTransform().Position().y, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace vg::test

namespace vg::test {
namespace {

class AnimatorLayers : public AnimatorTest {};

// The results fit a lower layer at 2 and an upper one at 10: weight 0.5 gives 2 + 8 x 0.5 = 6, and
// weight 0.25 gives 2 + 8 x 0.25 = 4. The active flag cannot be mixed, so it switches back to the
// lower layer's value once the weight drops below half.
TEST_F(AnimatorLayers, LaterLayersBlendOverEarlierOnesByTheirWeight) {
    SceneObject& arm = Child("Arm");
    Animator& a = Animate("layers");
    ASSERT_EQ(a.LayerCount(), 2);
    Frames(1);
    EXPECT_FLOAT_EQ(arm.GetTransform().LocalPosition().x, 6.0f);
    EXPECT_FALSE(arm.ActiveSelf()) << "a switching value follows a layer weighing half or more";

    a.SetLayerWeight(1, 0.25f);
    Frames(1);
    EXPECT_FLOAT_EQ(arm.GetTransform().LocalPosition().x, 4.0f);
    EXPECT_TRUE(arm.ActiveSelf());

    // With no curve above it, the lower layer's 2 comes through in full, although the upper layer
    // still weighs 0.25.
    a.Play("Off", 1);  // the upper layer now drives nothing
    Frames(1);
    EXPECT_FLOAT_EQ(arm.GetTransform().LocalPosition().x, 2.0f);
    EXPECT_TRUE(a.GetCurrentState(1).IsName("Off"));
    EXPECT_TRUE(a.GetCurrentState(0).IsName("Rest"));

    a.SetLayerWeight(0, 0.1f);
    EXPECT_FLOAT_EQ(a.GetLayerWeight(0), 1.0f) << "the main layer always weighs 1";
}

}  // namespace
}  // namespace vg::test
