// The bakehouse in the chapter: the ladder, the branches and the tinder by the wall; branches laid
// in the hearth and lit, the ladder laid over the ember pit to fetch the flour, the flour baked
// into bread, and out through the door with it.
#include <gtest/gtest.h>

#include <string>

#include "game/scenes/props/fire_place_script.hpp"
#include "game/scenes/props/ladders_script.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {
namespace {

constexpr int kBakehouse = 17;
const glm::vec2 kHearth{-0.6f, -0.5f}, kSpot{3.7f, -2.3f};

void PlayBakehouse(ChapterRun& run, ChapterProgress& /*progress*/) {
    run.Frames(2);
    ExpectRecognisable(
        run, "fireplace",
        {"hero", "Ladder", "Branches", "Tinder", "Hearth", "Ember Pit", "Danger Sign",
         "Ladder Spot/Ladder Outline", "Flour", "Door", "UI/Story Caption"});
    ASSERT_TRUE(Take(run, {-6.6f, -2.2f}, "Ladder"));
    ASSERT_TRUE(Take(run, {-4.9f, -2.0f}, "Branches"));
    ASSERT_TRUE(Take(run, {-3.2f, -2.1f}, "Tinder"));

    auto& hearth = run.Get<FirePlaceScript>("Hearth");
    ASSERT_TRUE(DragOnto(run, "Branches", kHearth, [&] { return hearth.branched; }));
    ASSERT_TRUE(DragOnto(run, "Tinder", kHearth, [&] { return hearth.Fire->ActiveSelf(); }))
        << "the branches burn";

    auto& spot = run.Get<LaddersScript>("Ladder Spot");
    ASSERT_TRUE(DragOnto(run, "Ladder", kSpot, [&] { return spot.IsPlaced; }));
    ExpectRecognisable(run, "fireplace_ladder", {"hero", "Ladder Spot", "Hearth/Fire"});
    ASSERT_TRUE(Take(run, {6.4f, -2.0f}, "Flour")) << "over the ladder to the flour";

    ASSERT_TRUE(DragOnto(run, "Flour", kHearth, [&] { return hearth.floured; }));
    ASSERT_TRUE(run.FramesUntil([&] { return hearth.cooked; }, 60 * 8)) << "the bread bakes";
    run.Seconds(0.5f);
    ExpectRecognisable(run, "fireplace_bread", {"Hearth/Bread", "Hearth/Fire", "UI/Story Caption"});
    ASSERT_TRUE(Take(run, kHearth, "Bread"));

    ExpectHeard(run, {"scene_music", "cave_ambience", "step", "PickUpSound", "ItemPickUpSound"});
    run.TapWorld({8.2f, -1.2f});
    ASSERT_TRUE(run.WaitForSceneAfter(kBakehouse, 40)) << "out through the door with the bread";
}

const bool registered = RegisterScenePlayer(kBakehouse, &PlayBakehouse);

}  // namespace
}  // namespace veldgrim::test
