/*
 * Fades a CanvasGroup's Alpha and an Image's colour alpha inside World::Step, checking which clock
 * each fade follows and how it ends when killed or when its object is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/tween/object_tweens.hpp"
#include "engine/tween/widget_tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"

using namespace vg;

namespace {

TEST(TweenWidgets, FadesAGroupAndAGraphicsOpacityAndKillByComponentStopsThem) {
    World world;
    SceneObject& o = world.CreateObject("o");
    auto* group = o.AddComponent<CanvasGroup>();
    auto* image = o.AddComponent<Image>();
    group->Alpha = 1.0f;
    image->Color = {0.2f, 0.4f, 0.6f, 0.0f};
    Tweens::Fade(*group, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Fade(*image, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(UpdateMode::Unscaled);
    world.SetTimeScale(0);
    // Scaled time stands still here, so only the image moves: 0.5 s of its one second brings its
    // alpha to 0.5.
    world.Step(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha, 1.0f) << "scaled by default";
    EXPECT_NEAR(image->Color.a, 0.5f, 1e-4f) << "the handle's update mode holds";
    EXPECT_EQ(image->Color.r, 0.2f);
    EXPECT_EQ(image->Color.b, 0.6f);
    world.SetTimeScale(1);
    world.Step(0.25f);
    // This is the first scaled time the group receives, and a quarter of its second takes 1 down
    // to 0.75.
    EXPECT_NEAR(group->Alpha, 0.75f, 1e-4f);
    EXPECT_EQ(Tweens::Of(world).KillByTarget(group), 1);
    EXPECT_EQ(Tweens::Of(world).KillByTarget(image), 1);
    // Had the kill failed, this step would take the group to 0.5.
    world.Step(0.25f);
    EXPECT_NEAR(group->Alpha, 0.75f, 1e-4f);
}

TEST(TweenWidgets, AFadeWhoseComponentIsDestroyedEndsWithoutTouchingIt) {
    World world;
    SceneObject& o = world.CreateObject("o");
    auto* group = o.AddComponent<CanvasGroup>();
    TweenHandle fade = Tweens::Fade(*group, 0.0f, 1.0f);
    world.Step(0.1f);
    world.Destroy(o);
    world.Step(0.1f);  // destroyed at the end of this frame
    world.Step(0.1f);  // under the address sanitizer a write to the group would be caught
    EXPECT_FALSE(fade.IsActive()) << "ended long before its second";
}

}  // namespace
