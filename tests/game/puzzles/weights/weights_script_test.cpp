// The stock's first-hold event: it acts once, and only the last stone opens the ways that stayed
// closed until then.
#include <gtest/gtest.h>

#include "game/puzzles/weights/weights_script.hpp"
#include "game/walking/graph/edge.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

TEST(WeightsScriptTest, OnlyTheLastStoneOpensTheClosedEdgesAndEachActsOnce) {
    test::PuzzleWorld run;
    run.Load(test::PuzzleFixture("weights_script.json"));
    run.Frames(2);
    Edge& six = run.Get<Edge>("Edge (6)");
    Edge& nine = run.Get<Edge>("Edge (9)");
    auto& middle = run.Get<WeightsScript>("Middle Stone");
    auto& last = run.Get<WeightsScript>("Last Stone");

    middle.OnHold();
    EXPECT_TRUE(middle.EverHold());
    EXPECT_FALSE(six.IsActive);
    EXPECT_FALSE(nine.IsActive);

    last.OnHold();
    EXPECT_TRUE(six.IsActive);
    EXPECT_TRUE(nine.IsActive);

    // A later hold of the same stone changes nothing, not even ways closed again since.
    six.IsActive = false;
    last.OnHold();
    EXPECT_FALSE(six.IsActive);
}

}  // namespace
}  // namespace veldgrim
