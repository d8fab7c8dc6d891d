// The altar room played by taps: a push on a chained ring turns its partner too; once every arrow
// shows the same sign the skull leaves, the red pentagram shows and the next scene loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/puzzles/pentagram/left_pentagram_controller.hpp"
#include "game/puzzles/pentagram/pentagram_circle_controller.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

const std::vector<std::string> kSceneList = {"scenes/placeholder.json", "scenes/pentagram.json",
                                             "scenes/placeholder.json"};

class AltarRoomTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load(test::GameScene("pentagram.json"), kSceneList, 1);
        run.Frames(2);
    }
    PentagramCircleController& Ring(int i) {
        return run.Get<PentagramCircleController>("LeftPentagram/Ring " + std::to_string(i));
    }
    std::vector<int> Settings() {
        std::vector<int> out;
        for (int i = 0; i < 4; ++i)
            out.push_back(Ring(i).MySettingNumber);
        return out;
    }
    // Taps the ring and waits until the hero's push has turned it.
    void Push(int i) {
        const int before = Ring(i).MySettingNumber;
        run.TapWorld(glm::vec2(Ring(i).Object().GetTransform().Position()));
        ASSERT_TRUE(run.StepUntil([&] { return Ring(i).MySettingNumber != before; }, 60 * 12))
            << "ring " << i;
        run.Seconds(1.0f);
    }

    test::PuzzleWorld run;
};

TEST_F(AltarRoomTest, PushingTheRingsIntoLineFreesTheAltarAndLeadsOn) {
    ASSERT_EQ(Settings(), (std::vector<int>{1, 4, 2, 0}));
    Push(0);
    EXPECT_EQ(Settings(), (std::vector<int>{2, 0, 2, 0})) << "the chained ring turns along";
    Push(1);
    Push(3);
    Push(3);
    EXPECT_EQ(Settings(), (std::vector<int>{2, 1, 2, 2}));
    EXPECT_FALSE(run.Get<LeftPentagramController>("LeftPentagram").GoodPosition);
    Push(1);
    EXPECT_TRUE(run.Get<LeftPentagramController>("LeftPentagram").GoodPosition);
    EXPECT_TRUE(run.StepUntil([&] { return !run.Object("Skull").ActiveInHierarchy(); }, 60 * 3))
        << "the skull fades away";
    EXPECT_GT(run.Get<vg::SpriteRenderer>("RedPentagram").Color.a, 0.9f);
    EXPECT_TRUE(
        run.StepUntil([&] { return run.World().Scenes().ActiveSceneIndex() == 2; }, 60 * 10));
}

}  // namespace
}  // namespace veldgrim
