// The clock breaking in the scale's close-up: the cracks show, every bowl stops taking taps, and
// the close-up closes for good.
#include <gtest/gtest.h>

#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/polygon_collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/puzzles/miniscene_starter.hpp"
#include "game/puzzles/weights/bowl_script.hpp"
#include "game/puzzles/weights/scale_controller.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

// The close-up is opened through its starter first, so that breaking the clock has something to
// close. DestroyClock is then called directly on the scale, and half a second later the starter,
// the view, the cracks and the bowls are checked together.
TEST(ScaleCloseupTest, BreakingTheClockLocksTheBowlsAndClosesTheCloseUpForGood) {
    test::PuzzleWorld run;
    run.Load(test::PuzzleFixture("scale_closeup.json"));
    run.Frames(2);
    auto& starter = run.Get<MinisceneStarter>("Scale Hotspot");
    auto& scale = run.Get<ScaleController>("Scale");
    auto& hotspot = *starter.GetComponent<vg::BoxCollider2D>();
    starter.Use();
    run.Seconds(0.5f);
    // Without these two asserts, the later checks that the view is closed would also pass for a
    // close-up that never opened.
    ASSERT_TRUE(starter.IsActivated);
    ASSERT_TRUE(run.Object("Scale View").ActiveSelf());

    scale.DestroyClock();
    run.Seconds(0.5f);
    EXPECT_TRUE(starter.OnEnd);
    EXPECT_FALSE(starter.IsActivated);
    EXPECT_FALSE(run.Object("Scale View").ActiveSelf());
    EXPECT_FALSE(hotspot.Enabled()) << "the close-up does not open again";
    for (const char* crack : {"Crack0", "Crack1"})
        EXPECT_TRUE(run.Get<vg::SpriteRenderer>(crack).Enabled()) << crack;
    // Each bowl carries two colliders, and either one left enabled could still take a tap, so both
    // are checked.
    for (const char* bowl : {"Scale/Left Bowl", "Scale/Right Bowl"}) {
        EXPECT_FALSE(run.Get<vg::BoxCollider2D>(bowl).Enabled()) << bowl;
        EXPECT_FALSE(run.Get<vg::PolygonCollider2D>(bowl).Enabled()) << bowl;
    }
}

}  // namespace
}  // namespace veldgrim
