// The cliff of birds in the chapter: the bird tickled at its tail spits the rat away; both pieces
// of fish from the basket, one dragged onto the blue head and one onto the red, last head; the
// great bird lets the path go and the hero walks on.
#include <gtest/gtest.h>

#include "game/inventory/inventory.hpp"
#include "game/walking/graph/edge.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {
namespace {

constexpr int kAviary = 33;
constexpr const char* kFish = "Fishmeat";

void PlayAviary(ChapterRun& run, ChapterProgress& /*progress*/) {
    run.Frames(2);
    ExpectRecognisable(run, "aviary",
                       {"hero", "Bird", "Blue Head/Face", "Red Head/Face", "Basket", "Fishmeat",
                        "Perch", "Rat", "UI/Story Caption"});
    // The bird's tail over the branch: tickled, it spits at the rat by the basket.
    run.TapWorld({3.6f, -1.9f});
    ASSERT_TRUE(run.FramesUntil([&] { return run.Object("Rat").GetTransform().Position().x < -10; },
                                60 * 10))
        << "the rat ran off";
    ASSERT_TRUE(Take(run, {-6.55f, -1.65f}, kFish));
    run.TapWorld({-5.85f, -1.65f});
    ASSERT_TRUE(run.FramesUntil([&] { return Items(run).GetItemsQuantity(kFish) == 2; }, 60 * 10));
    run.Seconds(1.5f);

    run.Drag(IconOf(run, kFish), run.ScreenOf({-0.5f, 1.9f}), 0.3f);
    ASSERT_TRUE(run.FramesUntil([&] { return Items(run).GetItemsQuantity(kFish) == 1; }, 60 * 10))
        << "the blue head fed";
    run.Seconds(1.5f);
    ExpectRecognisable(run, "aviary_blue_fed", {"Blue Head/Face", "Spit"});
    auto& way = run.Get<Edge>("Edge5");
    EXPECT_FALSE(way.IsActive) << "the bird still sits on the path";
    run.Drag(IconOf(run, kFish), run.ScreenOf({1.6f, 1.9f}), 0.3f);
    ASSERT_TRUE(run.FramesUntil([&] { return way.IsActive; }, 60 * 10)) << "the red head fed";
    run.Seconds(1.5f);
    ExpectHeard(run, {"scene_music", "forest_ambience", "step", "ItemPickUpSound", "BirdGulpSound",
                      "BirdSquawkSound", "RatSound"});
    run.TapWorld({7.8f, -1.0f});
    ASSERT_TRUE(run.WaitForSceneAfter(kAviary, 30)) << "on past the bird";
}

const bool registered = RegisterScenePlayer(kAviary, &PlayAviary);

}  // namespace
}  // namespace veldgrim::test
