// The clock room in the chapter: both bowls from the shelf, the white egg from the nest; a bowl
// with the egg on the first position and a bare bowl on the second bring the black hand onto the
// red one, the clock breaks, and out through the door it freed.
#include <gtest/gtest.h>

#include "game/inventory/inventory.hpp"
#include "game/puzzles/weights/bowl_script.hpp"
#include "game/puzzles/weights/scale_controller.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {
namespace {

constexpr int kKeys = 13;

void PlayKeys(ChapterRun& run, ChapterProgress& /*progress*/) {
    run.Frames(2);
    ExpectRecognisable(run, "keys",
                       {"hero", "Clock/Final Hand", "Clock/Movable Hand", "Scale Beam",
                        "Scale Beam/Bowl Place 1/Factor", "Shelf", "Nest", "UI/Story Caption"});
    ASSERT_TRUE(Take(run, {-7.1f, 0.6f}, BowlScript::kBowl));
    run.TapWorld({-6.0f, 0.6f});
    ASSERT_TRUE(run.FramesUntil([&] { return Items(run).GetItemsQuantity(BowlScript::kBowl) == 2; },
                                60 * 10));
    run.Seconds(1.5f);
    ASSERT_TRUE(Take(run, {-4.95f, -2.1f}, BowlScript::kWhiteEgg));

    auto& first = run.Get<BowlScript>("Scale Beam/Bowl Place 1");
    run.Drag(IconOf(run, BowlScript::kBowl), run.ScreenOf({-3.3f, 0.6f}), 0.3f);
    ASSERT_TRUE(run.FramesUntil([&] { return first.IsThere; }, 60 * 10)) << "a bowl on the scale";
    run.Seconds(1);
    run.Drag(IconOf(run, BowlScript::kWhiteEgg), run.ScreenOf({-3.3f, 0.6f}), 0.3f);
    ASSERT_TRUE(run.FramesUntil([&] { return first.WhiteEggs.size() == 1; }, 60 * 10));
    run.Seconds(1.5f);
    ExpectRecognisable(run, "keys_loaded",
                       {"Scale Beam/Bowl Place 1", "Scale Beam/Bowl Place 1/White Egg 0"});

    auto& scale = run.Get<ScaleController>("Scale Beam");
    run.Drag(IconOf(run, BowlScript::kBowl), run.ScreenOf({-1.7f, 0.6f}), 0.3f);
    ASSERT_TRUE(run.FramesUntil([&] { return scale.IsReadyToDestroy; }, 60 * 10))
        << "the hand reached the target hour";
    ASSERT_TRUE(run.FramesUntil([&] { return run.Find("Way Out") != nullptr; }, 60 * 5));
    run.Seconds(1);
    ExpectRecognisable(run, "keys_broken", {"Clock/Crack0", "Way Out"});
    ExpectHeard(run, {"scene_music", "cave_ambience", "step", "PickUpSound", "ItemPickUpSound",
                      "BreakClockSound"});
    run.TapWorld({7.3f, -1.0f});
    ASSERT_TRUE(run.WaitForSceneAfter(kKeys, 30)) << "out through the freed door";
}

const bool registered = RegisterScenePlayer(kKeys, &PlayKeys);

}  // namespace
}  // namespace veldgrim::test
