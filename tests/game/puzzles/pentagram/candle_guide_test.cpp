// The candle guide of the pentagram board: with the candle selected only the free spot nearest
// the hero takes taps; the ball, the hand and the blood go to their own spot; with every candle
// standing the spots stay as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/collider2d.hpp"
#include "game/puzzles/pentagram/candle_controller.hpp"
#include "game/puzzles/pentagram/pentagram_helper.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

class CandleGuideTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load(test::PuzzleFixture("ritual_boards.json"));
        run.Frames(2);
    }
    PentagramHelper& Guide() { return run.Get<PentagramHelper>("Candles"); }
    // Which of ball spot, candle 0, 1, 2 take taps.
    std::vector<bool> Spots() {
        std::vector<bool> out{run.Get<vg::Collider2D>("Candles/Ball Spot").Enabled()};
        for (int i = 0; i < 3; ++i)
            out.push_back(run.Get<vg::Collider2D>("Candles/Candle " + std::to_string(i)).Enabled());
        return out;
    }
    void Select(const std::string& item) {
        Guide().OnSelection(item);
        run.Frames(1);
    }

    test::PuzzleWorld run;
};

TEST_F(CandleGuideTest, OnlyTheNearestFreeCandleSpotTakesTaps) {
    Select("CandleToPickUp");  // the hero stands at x -5: candle 0 (x -6) is nearest
    EXPECT_TRUE(Guide().CandleSelected());
    EXPECT_EQ(Spots(), (std::vector<bool>{false, true, false, false}));

    run.Get<CandleController>("Candles/Candle 0").CandleReady = true;
    run.Frames(1);
    EXPECT_EQ(Spots(), (std::vector<bool>{false, false, true, false})) << "the next free one";

    Select("CrystalBall");
    EXPECT_FALSE(Guide().CandleSelected());
    EXPECT_EQ(Spots(), (std::vector<bool>{true, false, false, false}));

    Select("Pin");
    EXPECT_EQ(Spots(), (std::vector<bool>{true, false, false, false}))
        << "other items change nothing";
}

TEST_F(CandleGuideTest, WithEveryCandleStandingNoCandleSpotOpens) {
    for (int i = 0; i < 3; ++i)
        run.Get<CandleController>("Candles/Candle " + std::to_string(i)).CandleReady = true;
    Select("CrystalBall");
    Select("CandleToPickUp");
    EXPECT_EQ(Spots(), (std::vector<bool>{false, false, false, false}))
        << "the ball's spot closes; no candle spot opens";
}

}  // namespace
}  // namespace veldgrim
