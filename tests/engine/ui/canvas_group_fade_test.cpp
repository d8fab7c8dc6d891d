/*
 * Checks that a CanvasGroup's alpha fade runs on the scaled or unscaled clock, stops when killed
 * by its target, and ends once its group is destroyed. Each World is advanced by hand in 0.1 s
 * steps, so the alpha can be compared at known times.
 */
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/tween/object_tweens.hpp"
#include "engine/tween/widget_tweens.hpp"
#include "engine/ui/canvas_group.hpp"

namespace vg {
namespace {

TEST(CanvasGroupFade, TheOpacityReachesItsEndOnTheChosenClock) {
    struct Case {
        UpdateMode mode;
        float timeScale;
        float expectedHalfway;
    };
    for (const Case& c : {Case{UpdateMode::Scaled, 1, 0.5f}, Case{UpdateMode::Scaled, 0, 1.0f},
                          Case{UpdateMode::Unscaled, 0, 0.5f}}) {
        World world;
        world.SetTimeScale(c.timeScale);
        auto* group = world.CreateObject("Panel").AddComponent<CanvasGroup>();
        Tweens::Fade(*group, 0.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(c.mode);
        for (int i = 0; i < 5; ++i)
            world.Step(0.1f);
        EXPECT_NEAR(group->Alpha, c.expectedHalfway, 1e-4f);
        // Eleven steps make 1.1 s, past the 1 s fade, so rounding in the 0.1 steps cannot leave it
        // short of its end.
        for (int i = 0; i < 6; ++i)
            world.Step(0.1f);
        EXPECT_FLOAT_EQ(group->Alpha, c.timeScale == 0 && c.mode == UpdateMode::Scaled ? 1 : 0);
    }
}

TEST(CanvasGroupFade, KillingTheGroupsTweensStopsTheFadeAndADestroyedGroupEndsIt) {
    World world;
    auto* kept = world.CreateObject("Kept").AddComponent<CanvasGroup>();
    TweenHandle fade = Tweens::Fade(*kept, 0.0f, 1.0f);
    world.Step(0.1f);
    // Only 0.1 s of the fade has run, so it is still live and counts as the one tween killed.
    EXPECT_EQ(Tweens::Of(world).KillByTarget(kept), 1);
    const float stopped = kept->Alpha;
    world.Step(0.5f);
    EXPECT_EQ(kept->Alpha, stopped);

    SceneObject& gone = world.CreateObject("Gone");
    TweenHandle orphan = Tweens::Fade(*gone.AddComponent<CanvasGroup>(), 0.0f, 1.0f);
    world.Destroy(gone);
    for (int i = 0; i < 11; ++i)
        world.Step(0.1f);  // a destroyed group is never touched, and the fade still ends
    EXPECT_FALSE(orphan.IsActive());
}

}  // namespace
}  // namespace vg
