// The snake's jaw in the skull shrine: runs of one colour lock in, a tooth of another colour
// breaks the run and costs the achievement, and with every tooth in the key shows and the jaw
// slides away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/game_controller.hpp"
#include "game/puzzles/miniscene_starter.hpp"
#include "game/puzzles/teeth/tooth_controller.hpp"
#include "game/puzzles/teeth/tooth_script.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

const std::vector<std::string> kSceneList = {"scenes/placeholder.json", "scenes/skull_shrine.json",
                                             "scenes/placeholder.json"};
// The jaw's teeth by colour, as the scene lays them out.
const std::vector<int> kRed = {0, 4, 7, 11};
const std::vector<int> kBlue = {1, 3, 8, 10};
const std::vector<int> kYellow = {2, 5, 6, 9};

bool SnakeUnlocked() {
    return GameController::Instance()->GetGameState().GetUserProgress().Achievements.at(
        static_cast<size_t>(Achievement::Snake));
}

class SnakeTeethTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load(test::GameScene("skull_shrine.json"), kSceneList, 1);
        run.Frames(2);
        Starter().Use();
        run.Frames(1);
    }

    ToothController& Jaw() { return run.Get<ToothController>("SnakeHead"); }
    MinisceneStarter& Starter() { return run.Get<MinisceneStarter>("SnakeHead"); }
    ToothScript& Tooth(int i) { return run.Get<ToothScript>("Tooth " + std::to_string(i)); }
    // A tap on the tooth where the player sees it.
    void Tap(int i) {
        run.TapWorld(glm::vec2(Tooth(i).GetTransform().Position()) + glm::vec2(0, -0.6f));
        run.Frames(1);
    }
    void TapAll(const std::vector<int>& teeth) {
        for (int i : teeth)
            Tap(i);
    }
    bool In(int i) { return Tooth(i).Hidden; }
    // The standing (child 0) or pushed-in (child 1) picture shows.
    bool Shows(int i, size_t picture) {
        return Tooth(i).GetTransform().Child(picture)->ActiveSelf();
    }

    test::PuzzleWorld run;
};

TEST_F(SnakeTeethTest, EachColourPushedInARowLocksAndTheLastShowsTheKeyAndEarnsTheSnake) {
    ASSERT_TRUE(Starter().IsActivated);
    auto& key = run.Get<vg::Collider2D>("SnakeKey");
    EXPECT_FALSE(key.Enabled());
    const std::vector<std::vector<int>> groups = {kBlue, kRed, kYellow};
    for (size_t g = 0; g < groups.size(); ++g) {
        TapAll(groups[g]);
        for (int i : groups[g]) {
            EXPECT_TRUE(In(i)) << "tooth " << i;
            EXPECT_TRUE(Tooth(i).DoneHidden) << "tooth " << i;
            EXPECT_FALSE(Tooth(i).GetComponent<vg::Collider2D>()->Enabled()) << "tooth " << i;
        }
        EXPECT_TRUE(Jaw().CurrentTeeth.empty());
        EXPECT_TRUE(Jaw().FirstCheck);
    }
    EXPECT_EQ(Jaw().CombinationStatuses, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(Jaw().IsSolved());
    EXPECT_FALSE(key.Enabled()) << "the key waits for the last tooth to settle";
    run.Seconds(2.1f);
    EXPECT_TRUE(key.Enabled());
    EXPECT_TRUE(run.Get<vg::SpriteRenderer>("SnakeKey").Enabled());
    EXPECT_FALSE(Starter().IsActivated) << "the jaw slid away";
    EXPECT_FALSE(Jaw().AchievementFail());
    EXPECT_TRUE(SnakeUnlocked());
}

TEST_F(SnakeTeethTest, AToothOfAnotherColourPopsTheRunOutButLeavesLockedTeethIn) {
    TapAll(kRed);
    Tap(kBlue[0]);
    Tap(kBlue[1]);
    Tap(kYellow[0]);  // breaks the blue run
    for (int i : {kBlue[0], kBlue[1], kYellow[0]})
        EXPECT_FALSE(In(i)) << "tooth " << i << " popped back";
    for (int i : {kBlue[0], kBlue[1], kYellow[0]}) {
        EXPECT_TRUE(Tooth(i).GetComponent<vg::Collider2D>()->Enabled()) << "tooth " << i;
        EXPECT_FALSE(Tooth(i).Checked) << "tooth " << i;
    }
    for (int i : kRed)
        EXPECT_TRUE(In(i)) << "locked tooth " << i << " stays in";
    EXPECT_TRUE(Jaw().AchievementFail());
    EXPECT_TRUE(Jaw().CurrentTeeth.empty());

    // The jaw can still be finished, but the snake is not earned any more.
    TapAll(kBlue);
    TapAll(kYellow);
    run.Seconds(2.1f);
    EXPECT_TRUE(run.Get<vg::Collider2D>("SnakeKey").Enabled());
    EXPECT_FALSE(SnakeUnlocked());
}

TEST_F(SnakeTeethTest, AToothThatIsInTakesNoPushUntilAResetBringsItOut) {
    Tap(kRed[0]);
    Tap(kRed[1]);
    ASSERT_TRUE(In(kRed[1]));
    Tooth(kRed[1]).Use();  // pushed again, as a stray call would
    Tap(kRed[1]);
    EXPECT_EQ(Jaw().CurrentTeeth.size(), 2u) << "counted once";
    EXPECT_TRUE(In(kRed[1]));
    // Its pictures follow: the stub shows, the standing tooth hides.
    run.Frames(1);
    EXPECT_TRUE(Shows(kRed[1], 1));
    EXPECT_FALSE(Shows(kRed[1], 0));

    Jaw().Reset(false);
    run.Frames(1);
    EXPECT_FALSE(In(kRed[1]));
    EXPECT_TRUE(Shows(kRed[1], 0));
    EXPECT_FALSE(Shows(kRed[1], 1));
    Tap(kRed[1]);
    EXPECT_TRUE(In(kRed[1]));
}

TEST_F(SnakeTeethTest, TheCloseMarkSlidesTheJawAwayAndTheTeethKeepTheirPlaces) {
    TapAll(kRed);
    Tap(kBlue[0]);
    run.TapWorld({4.3f, 4.5f});  // the close mark
    ASSERT_TRUE(run.StepUntil([&] { return !Starter().IsActivated; }, 30));
    EXPECT_GT(run.Object("Snake Jaw").GetTransform().Position().x, 50.0f) << "slid off screen";
    run.Seconds(0.5f);

    run.TapWorld({-6.2f, 3.2f});
    ASSERT_TRUE(run.StepUntil([&] { return Starter().IsActivated; }, 900));
    for (int i : kRed)
        EXPECT_TRUE(In(i)) << "tooth " << i;
    TapAll({kBlue[1], kBlue[2], kBlue[3]});
    EXPECT_EQ(Jaw().CombinationStatuses, (std::vector<bool>{true, true, false}));
}

TEST_F(SnakeTeethTest, AToothOfNoGroupStartingARunComesBackOutAndCostsTheAchievement) {
    auto& yellow = Jaw().CombinationThree;
    yellow.erase(yellow.begin());  // tooth 2 now belongs to no group
    Tap(kYellow[0]);
    EXPECT_FALSE(In(kYellow[0])) << "not left stuck in the jaw";
    EXPECT_TRUE(Jaw().CurrentTeeth.empty());
    EXPECT_TRUE(Jaw().FirstCheck);
    EXPECT_TRUE(Jaw().AchievementFail());
}

}  // namespace
}  // namespace veldgrim
