/*
 * Feeds presses, moves and releases to the swipe tracker and checks the events it raises and the
 * points it holds: when a swipe starts, how pixels become offsets, what switching the tracker off
 * does to a swipe under way, and how touch deltas are scaled. A recorder subscribed to the three
 * events keeps their arguments, so tests can compare them by index. The velocity comes from tuning
 * options shared by the tests, which the fixture sets back afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "game/debug/tuning_options.hpp"
#include "game/input/swipe_component.hpp"
#include "tests/game/input/input_scene.hpp"

namespace veldgrim {
namespace {

using test::InputScene;

// Every event the tracker raises, in order.
struct SwipeEvents {
    struct Offset {
        glm::vec2 position, offset;
    };
    std::vector<glm::vec2> begins;
    std::vector<Offset> offsets;
    std::vector<std::pair<glm::vec2, glm::vec2>> ends;

    // The handlers hold a pointer to this object, so it must not be copied, moved or destroyed
    // while the tracker can still raise events.
    explicit SwipeEvents(SwipeComponent& swipe) {
        swipe.OnBeginSwipe.Add([this](glm::vec2 start) { begins.push_back(start); });
        swipe.OnSwipe.Add([this](glm::vec2 p, glm::vec2 o) { offsets.push_back({p, o}); });
        swipe.OnEndSwipe.Add([this](glm::vec2 s, glm::vec2 e) { ends.emplace_back(s, e); });
    }
};

class SwipeSceneTest : public ::testing::Test {
  protected:
    // One test raises the velocity to 40, while others count on 25.
    void TearDown() override { TuningOptions::Current().SetSwipeVelocity(25); }
    SwipeComponent& Swipe() { return *SwipeComponent::Instance(); }

    InputScene scene_;
    // Must stay declared after the scene: members are built in this order, and the service it
    // subscribes to is made by the scene.
    SwipeEvents events_{Swipe()};
};

// Only more than the tolerance sideways, measured from the press, starts a swipe.
TEST_F(SwipeSceneTest, OnlySidewaysMovementBeyondTheToleranceStartsASwipe) {
    struct Case {
        glm::vec2 movement;
        bool swipes;
    };
    // 24 pixels sideways start nothing and 25 do, in both directions. Vertical movement plays no
    // part: with 300 pixels down, 20 across is no swipe and 30 across is one.
    const Case cases[] = {
        {{24, 0}, false},  {{-24, 0}, false},  {{25, 0}, true},   {{-25, 0}, true},
        {{0, 300}, false}, {{20, 300}, false}, {{30, 300}, true},
    };
    const glm::vec2 press{600, 400};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "movement " << c.movement.x << ", " << c.movement.y);
        const size_t beginsBefore = events_.begins.size();
        scene_.Press(press);
        // In two steps: the distance counts from the press, not from the previous frame.
        scene_.Move(press + c.movement * 0.5f);
        // For a movement of 25 each step is 12.5 pixels, too short by itself, so a swipe here
        // proves that the distance is taken from the press.
        scene_.Move(press + c.movement);
        EXPECT_EQ(Swipe().IsProcessing(), c.swipes);
        EXPECT_EQ(events_.begins.size() - beginsBefore, c.swipes ? 1u : 0u);
        scene_.Release(press + c.movement);
        EXPECT_FALSE(Swipe().IsProcessing());
        EXPECT_FALSE(Swipe().GetSwipeData().SwipeInitialized);
    }
    EXPECT_EQ(events_.ends.size(), std::size(cases)) << "every release ends, swiping or not";
}

TEST_F(SwipeSceneTest, OffsetsAreSceneUnitsAcrossAndPixelsDown) {
    scene_.Press({100, 400});
    scene_.Move({130, 400});  // starts: the start is where the pointer is now
    ASSERT_EQ(events_.begins.size(), 1u);
    EXPECT_EQ(events_.begins[0], glm::vec2(130, 400));
    // The starting move raises both the begin and an offset. The 30 pixels travelled up to then
    // are dropped, so movement counts from x = 130 and not from 100.
    ASSERT_EQ(events_.offsets.size(), 1u);
    EXPECT_EQ(events_.offsets[0].offset, glm::vec2(0, 0)) << "the movement that starts is not sent";

    scene_.Move({258, 410});  // 128 of 1280 pixels across: a tenth of 25 units
    ASSERT_EQ(events_.offsets.size(), 2u);
    // The position sent is where the pointer was in the previous frame, not where it is now.
    EXPECT_EQ(events_.offsets[1].position, glm::vec2(130, 400));
    EXPECT_FLOAT_EQ(events_.offsets[1].offset.x, 2.5f);
    EXPECT_FLOAT_EQ(events_.offsets[1].offset.y, 10.0f);

    TuningOptions::Current().SetSwipeVelocity(40);
    // 64 of 1280 pixels to the left is a twentieth of the new 40 units, so -2. The changed
    // velocity takes effect in the middle of a swipe.
    scene_.Move({194, 410});
    EXPECT_EQ(events_.offsets[2].position, glm::vec2(258, 410));
    EXPECT_FLOAT_EQ(events_.offsets[2].offset.x, -2.0f);

    scene_.Frame();  // held still: a zero offset every held frame
    EXPECT_EQ(events_.offsets.size(), 4u);
    EXPECT_EQ(events_.offsets[3].offset, glm::vec2(0, 0));

    scene_.Release({194, 410});
    ASSERT_EQ(events_.ends.size(), 1u);
    // The end event spans the whole swipe, from its start to the release, while the offsets go
    // from frame to frame.
    EXPECT_EQ(events_.ends[0].first, glm::vec2(130, 400));
    EXPECT_EQ(events_.ends[0].second, glm::vec2(194, 410));
    const SwipeData& data = Swipe().GetSwipeData();
    EXPECT_EQ(data.SwipeStart, glm::vec2(0, 0));
    EXPECT_EQ(data.SwipeCurrent, glm::vec2(0, 0));
    EXPECT_EQ(data.SwipeEnd, glm::vec2(0, 0));
}

TEST(SwipeSceneTestScreen, AFullScreenWidthIsTheSwipeVelocity) {
    for (int width : {640, 1280, 2560}) {
        SCOPED_TRACE(width);
        InputScene scene({width, 720});
        std::vector<float> offsets;
        SwipeComponent::Instance()->OnSwipe.Add(
            [&](glm::vec2, glm::vec2 offset) { offsets.push_back(offset.x); });
        scene.Press({0, 300});
        scene.Move({30, 300});
        // The first 30 pixels are spent on starting the swipe, so the target is 30 plus the width.
        // The second offset then covers exactly one width, such as 640 / 640 * 25 = 25; the first
        // is the zero sent at the start.
        scene.Move({30.0f + static_cast<float>(width), 300});
        ASSERT_EQ(offsets.size(), 2u);
        EXPECT_FLOAT_EQ(offsets[1], 25.0f);
    }
}

TEST_F(SwipeSceneTest, ASwipeSwitchedOffStaysUnderWayUntilAReleaseIsSeenSwitchedOn) {
    scene_.Press({600, 400});
    scene_.Move({700, 400});
    ASSERT_TRUE(Swipe().IsProcessing());
    Swipe().SetSwipeEnabled(false);
    scene_.Move({800, 400});
    EXPECT_EQ(events_.offsets.size(), 1u) << "no offsets while off";
    EXPECT_EQ(Swipe().GetSwipeData().SwipeStart, glm::vec2(0, 0)) << "points are cleared";
    scene_.Release({800, 400});
    EXPECT_TRUE(Swipe().IsProcessing()) << "the release went unseen";
    EXPECT_TRUE(events_.ends.empty());

    // Presses while off arm nothing.
    scene_.Press({100, 100});
    scene_.Move({300, 100});
    EXPECT_EQ(events_.begins.size(), 1u);
    scene_.Release({300, 100});

    Swipe().SetSwipeEnabled(true);
    // The swipe left under way is closed by the release of this tap, so a single end is raised
    // although the tap itself never moves.
    scene_.Tap({100, 100});
    EXPECT_FALSE(Swipe().IsProcessing());
    EXPECT_EQ(events_.ends.size(), 1u);
}

TEST(SwipeSceneTestTouchDelta, ScalesToTheFrameTimeUnlessTheRatioIsNotANumber) {
    const glm::vec2 delta{10, -4};
    // The factor is the third argument over the second: 0.01 / 0.02 = 0.5 turns (10, -4) into (5,
    // -2).
    EXPECT_EQ(SwipeComponent::FixTouchDelta(delta, 0.02f, 0.01f), glm::vec2(5, -2));
    // 0.01 / 0 is infinite, 0 / 0 is not a number, and neither is a ratio with NaN in it; in all
    // three cases the delta comes back unscaled.
    EXPECT_EQ(SwipeComponent::FixTouchDelta(delta, 0.0f, 0.01f), delta);
    EXPECT_EQ(SwipeComponent::FixTouchDelta(delta, 0.0f, 0.0f), delta);
    EXPECT_EQ(SwipeComponent::FixTouchDelta(delta, std::numeric_limits<float>::quiet_NaN(), 0.01f),
              delta);
}

}  // namespace
}  // namespace veldgrim
