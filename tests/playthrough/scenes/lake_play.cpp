// The lake shore in the chapter: the pole taken from the wreck and dragged onto the stranded boat
// pushes it off the sand, the crossing opens, and the way on waits on the far bank.
#include <gtest/gtest.h>

#include "game/scenes/props/prop_use.hpp"
#include "game/walking/graph/edge.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {
namespace {

constexpr int kLake = 38;
const glm::vec2 kBoat{-0.2f, -2.4f};

void PlayLake(ChapterRun& run, ChapterProgress& /*progress*/) {
    run.Frames(2);
    ExpectRecognisable(run, "lake",
                       {"hero", "Wreck", "ShipStick", "Boat", "Wave Near", "Wreck Planks", "Way On",
                        "UI/Story Caption"});
    auto& crossing = run.Get<Edge>("edge.Boat Crossing");
    run.TapWorld({8.2f, -1.5f});
    run.Seconds(4);
    EXPECT_FALSE(crossing.IsActive) << "no way over the water before the boat is afloat";
    ASSERT_TRUE(Take(run, {-5.0f, -1.9f}, "ShipStick")) << "the pole off the wreck";

    auto& boat = run.Get<PropUse>("Boat");
    run.Drag(IconOf(run, "ShipStick"), run.ScreenOf(kBoat), 0.3f);
    ASSERT_TRUE(run.FramesUntil([&] { return boat.Done && crossing.IsActive; }, 60 * 12))
        << "the pole pushes the boat off and opens the crossing";
    run.Seconds(1.5f);
    ExpectRecognisable(run, "lake_afloat",
                       {"hero", "Boat/ShipStick", "Way On", "UI/Story Caption"});
    ExpectHeard(run, {"scene_music", "harbour_ambience", "step", "ItemPickUpSound", "BoatSound"});
    run.TapWorld({8.2f, -1.5f});
    ASSERT_TRUE(run.WaitForSceneAfter(kLake, 40)) << "over the water and on to the temple";
}

const bool registered = RegisterScenePlayer(kLake, &PlayLake);

}  // namespace
}  // namespace veldgrim::test
