// The dungeon crate's number wheels: taps on a wheel's arrows turn it round through 0 to 4 and
// show the number's picture; while the dungeon's controller holds the wheels, taps change nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.hpp"
#include "game/puzzles/locks/cypher_script.hpp"
#include "game/scenes/dungeon/lochy_scene_logic.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

// The arrows' screen points: 100 canvas units above and below the centre of a 1280x720 screen.
const glm::vec2 kUp{640.0f, 260.0f};
const glm::vec2 kDown{640.0f, 460.0f};

class CypherWheelsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load(test::PuzzleFixture("cypher_wheels.json"));
        run.Frames(2);
    }
    CypherScript& Wheel() { return run.Get<CypherScript>("Canvas/Wheel"); }
    std::string Shown() {
        const vg::Image* image = Wheel().NumberSprite.Get();
        return image && image->Sprite ? image->Sprite->Name() : "";
    }
    void Tap(glm::vec2 at) {
        run.TapScreen(at);
        run.Frames(1);
    }

    test::PuzzleWorld run;
};

TEST_F(CypherWheelsTest, ArrowsTurnTheWheelRoundAndShowItsNumber) {
    struct Case {
        const char* name;
        int from;
        glm::vec2 arrow;
        int to;
    };
    for (const Case& c :
         {Case{"up from 4 wraps to 0", 4, kUp, 0}, Case{"down from 0 wraps to 4", 0, kDown, 4},
          Case{"up from 1", 1, kUp, 2}, Case{"down from 3", 3, kDown, 2}}) {
        SCOPED_TRACE(c.name);
        Wheel().MyNumber = c.from;
        Tap(c.arrow);
        EXPECT_EQ(Wheel().MyNumber, c.to);
        EXPECT_EQ(Shown(), "dungeon/Wheel" + std::to_string(c.to));
    }
}

TEST_F(CypherWheelsTest, HeldWheelsIgnoreTaps) {
    LochySceneLogic* logic = LochySceneLogic::Instance.Get();
    ASSERT_NE(logic, nullptr) << "the controller is reachable from the moment it exists";
    logic->DisableCipherInput = true;
    Tap(kUp);
    Tap(kDown);
    Tap(kDown);
    EXPECT_EQ(Wheel().MyNumber, 0);
    EXPECT_EQ(Shown(), "dungeon/Wheel0");
    logic->DisableCipherInput = false;
    Tap(kDown);
    EXPECT_EQ(Wheel().MyNumber, 4);
}

}  // namespace
}  // namespace veldgrim
