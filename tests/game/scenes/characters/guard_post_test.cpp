// The guard's post played on the shipped scene: the bell draws him off and he comes back, the
// tinder can only be taken while he is away, whoever he finds by the chest is stopped, and the
// goods are taken back only from a thief who holds them out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/scenes/characters/guard_detector.hpp"
#include "game/scenes/characters/guard_script.hpp"
#include "game/scenes/characters/story_caption.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

using test::PuzzleWorld;
using States = GuardScript::States;

const std::vector<std::string> kSceneList = {"scenes/placeholder.json", "scenes/guard_post.json",
                                             "scenes/placeholder.json"};

// Scene points a player taps.
const glm::vec2 kBell{-6.5f, -1.5f};
const glm::vec2 kBush{-4.7f, -1.0f};
const glm::vec2 kTinder{-1.5f, -1.05f};
const glm::vec2 kChestGround{-1.5f, -2.5f};
const glm::vec2 kBeyondThePost{4.5f, -2.5f};
constexpr float kPostX = 0.8f;

class GuardPostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load(test::GameScene("guard_post.json"), kSceneList, 1);
        run.Frames(2);
    }

    GuardScript& Guard() { return run.Get<GuardScript>("Guard"); }
    PathMover& GuardMover() { return run.Get<PathMover>("Guard"); }
    PathMover& Hero() { return run.Get<PathMover>("Player"); }
    Inventory& Items() { return run.Get<Inventory>("UI"); }
    glm::vec3 GuardAt() { return run.Object("Guard").GetTransform().Position(); }
    glm::vec3 HeroAt() { return run.Object("Player").GetTransform().Position(); }
    std::string Caption() { return run.Get<StoryCaption>("UI/Story Caption/Label").Term; }

    bool WaitFor(const std::function<bool()>& done, float seconds) {
        return run.FramesUntil(done, static_cast<int>(seconds * 60)) < seconds * 60;
    }
    bool WaitForState(States state, float seconds) {
        return WaitFor([&] { return Guard().CurrentState == state; }, seconds);
    }
    bool HeroStill() { return Hero().Stopped(); }

    // Rings the bell and hides behind the bush before the guard passes.
    void RingAndHide() {
        run.TapWorld(kBell);
        ASSERT_TRUE(WaitForState(States::Distracted, 6)) << "the bell calls the guard";
        run.TapWorld(kBush);
        ASSERT_TRUE(WaitForState(States::CheckingBell, 15)) << "he passed the hidden hero";
    }
    void TakeTinder() {
        run.TapWorld(kTinder);
        ASSERT_TRUE(WaitFor([&] { return Items().InInventory("Tinder"); }, 5));
        run.Seconds(1.5f);  // the hand and the icon settle
    }
    void SelectTinder() {
        for (const ItemInstance& item : Items().Items)
            if (item.Def.Name == "Tinder") item.InvInput->SetSelect(true);
        run.Frames(2);
    }

    PuzzleWorld run;
};

TEST_F(GuardPostTest, TheBellDrawsHimOffAndHeWalksBackToHisPostAfterChecking) {
    EXPECT_EQ(Guard().CurrentState, States::Guarding);
    EXPECT_EQ(Caption(), "guard.watching");

    RingAndHide();
    EXPECT_NEAR(GuardAt().x, -5.75f, 0.3f) << "he stands by the bell";
    EXPECT_TRUE(run.Get<Edge>("edge.Post").IsActive) << "his post is open while he is away";
    EXPECT_TRUE(run.Get<vg::Animator>("Guard").GetCurrentState().IsName("CheckBell"));
    EXPECT_EQ(Caption(), "guard.checking");

    // He checks for his full time, then walks back and guards again.
    run.Seconds(Guard().CheckBellTime - 0.2f);
    EXPECT_EQ(Guard().CurrentState, States::CheckingBell);
    ASSERT_TRUE(WaitForState(States::GoingBack, 1));
    ASSERT_TRUE(WaitForState(States::Guarding, 15));
    EXPECT_NEAR(GuardAt().x, kPostX, GuardScript::kPostReach);
    run.Seconds(1);
    EXPECT_LT(GuardMover().Object().GetTransform().LocalScale().x, 0) << "facing the road again";
}

TEST_F(GuardPostTest, TheTinderCannotBeTakenWhileHeGuards) {
    run.TapWorld(kTinder);
    run.Seconds(4);
    EXPECT_FALSE(Items().InInventory("Tinder"));
    EXPECT_TRUE(run.Object("Tinder").ActiveSelf());
    EXPECT_EQ(Guard().CurrentState, States::Guarding) << "standing by the chest alone is no theft";
}

// The hero takes the tinder and is past the post before the guard comes back: the guard returns
// to his post and the tinder stays with the hero.
TEST_F(GuardPostTest, AThiefWhoLeavesBeforeHeReturnsKeepsTheTinder) {
    RingAndHide();
    TakeTinder();
    EXPECT_EQ(Caption(), "guard.has_tinder");
    run.TapWorld(kBeyondThePost);
    ASSERT_TRUE(WaitFor([&] { return HeroStill() && HeroAt().x > 4; }, 6));
    ASSERT_TRUE(WaitForState(States::Guarding, 20));
    EXPECT_TRUE(Items().InInventory("Tinder"));
    EXPECT_FALSE(run.Object("Tinder").ActiveSelf());
    EXPECT_FALSE(Hero().DisableInput);
}

// Caught by the chest on his way back: what he does depends on what the hero holds out.
TEST_F(GuardPostTest, ACaughtHeroLosesTheTinderOnlyWhenHeHoldsItOut) {
    struct Case {
        const char* name;
        bool take;
        bool select;
        bool takenBack;
    };
    for (const Case& c : {Case{"took it and holds it out", true, true, true},
                          Case{"took it and keeps it in the bar", true, false, false},
                          Case{"took nothing", false, false, false}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        RingAndHide();
        if (c.take) TakeTinder();
        if (c.select) SelectTinder();
        run.TapWorld(kChestGround);  // waits by the chest for him
        ASSERT_TRUE(WaitForState(States::SurprisedByPlayer, 20)) << "he finds the hero there";
        EXPECT_TRUE(Hero().DisableInput);
        EXPECT_EQ(Caption(), "guard.caught");
        ASSERT_TRUE(WaitForState(States::ApproachingPlayer, 2));
        ASSERT_TRUE(WaitFor([&] { return Guard().CurrentState != States::ApproachingPlayer; }, 5));
        if (c.takenBack) {
            EXPECT_EQ(Guard().CurrentState, States::DealingPlayer);
            EXPECT_FALSE(Items().InInventory("Tinder"));
            ASSERT_TRUE(WaitForState(States::ReturningItem, 3));
            ASSERT_TRUE(WaitForState(States::GoingBack, 10));
            run.Seconds(1.5f);  // the hand that puts it down
            EXPECT_TRUE(run.Object("Tinder").ActiveSelf()) << "the tinder is back on the chest";
        } else {
            EXPECT_EQ(Guard().CurrentState, States::GoingBack);
            EXPECT_EQ(Items().InInventory("Tinder"), c.take);
            EXPECT_EQ(run.Object("Tinder").ActiveSelf(), !c.take);
        }
        ASSERT_TRUE(WaitFor([&] { return !Hero().DisableInput; }, 10))
            << "the hero gets his controls back at the retreat";
        EXPECT_NEAR(HeroAt().x, -4.0f, GuardScript::kRetreatReach);
        ASSERT_TRUE(WaitForState(States::Guarding, 20));
    }
}

// The hero who rings again while the guard checks the bell walks into him there unpunished, and
// the second ring starts the check anew.
TEST_F(GuardPostTest, ABellRungWhileHeIsAwayRestartsHisCheck) {
    RingAndHide();
    run.Seconds(2);
    run.TapWorld(kBell);
    ASSERT_TRUE(WaitForState(States::Distracted, 5));
    ASSERT_TRUE(WaitForState(States::CheckingBell, 1));
    run.Seconds(Guard().CheckBellTime - 0.2f);
    EXPECT_EQ(Guard().CurrentState, States::CheckingBell) << "the check counts from the last ring";
    ASSERT_TRUE(WaitForState(States::GoingBack, 1));
}

// Met on the road on his way to the bell, the hero sends him straight back, at a run.
TEST_F(GuardPostTest, MeetingHimOnTheRoadSendsHimBack) {
    run.TapWorld(kBell);
    ASSERT_TRUE(WaitForState(States::Distracted, 6));
    run.Seconds(1);  // the push on the bell's rope
    run.TapWorld(kChestGround);
    ASSERT_TRUE(WaitForState(States::GoingBack, 10)) << "the hero walked into his sight";
    EXPECT_FLOAT_EQ(GuardMover().MovementSpeed, 3.0f);
    EXPECT_GT(GuardAt().x, -4.0f) << "he turned back before the bell";
}

// While he stands at his post no one gets past: the hero stops short, is pushed back at a run and
// walks at his own pace again afterwards; the guard ignores the player's taps.
TEST_F(GuardPostTest, WhileHeGuardsTheHeroIsKeptFromThePost) {
    const float heroSpeed = Hero().MovementSpeed;
    const float guardSpeed = GuardMover().MovementSpeed;
    auto& detector = run.Get<GuardDetector>("Guard Detector");
    run.TapWorld(kBeyondThePost);
    float furthest = HeroAt().x;
    bool pushed = false;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        run.Frames(1);
        furthest = std::max(furthest, HeroAt().x);
        if (detector.IsPushingBack()) {
            pushed = true;
            EXPECT_FLOAT_EQ(Hero().MovementSpeed, 3.0f);
        }
    }
    EXPECT_LT(furthest, kPostX) << "stopped before the post";
    EXPECT_TRUE(pushed) << "walking up to the guard gets him pushed back";
    EXPECT_NEAR(HeroAt().x, -4.0f, 0.05f) << "to the low retreat";
    EXPECT_FLOAT_EQ(Hero().MovementSpeed, heroSpeed);
    EXPECT_FLOAT_EQ(GuardMover().MovementSpeed, guardSpeed);
    EXPECT_FALSE(Hero().DisableInput);
    EXPECT_NEAR(GuardAt().x, kPostX, 0.05f) << "the guard never walked where the player tapped";
}

// A catch during one of his root-motion animations starts his walk when it ends, not before.
TEST_F(GuardPostTest, AWalkDuringRootMotionWaitsForItsEnd) {
    GuardMover().StartRootMotionOnMover();
    Guard().GoToBell(run.Find("Bell/Guard Spot"));
    run.Seconds(1);
    EXPECT_TRUE(Guard().HasScheduledMove());
    EXPECT_NEAR(GuardAt().x, kPostX, 0.01f);
    GuardMover().StopRootMotionOnMover();
    run.Seconds(1);
    EXPECT_FALSE(Guard().HasScheduledMove());
    EXPECT_LT(GuardAt().x, kPostX - 0.5f) << "on his way to the bell";
}

// The bony bird on the bell frame takes off once, a moment in, and flies off the post for good.
TEST_F(GuardPostTest, TheBonyBirdFliesOffOnce) {
    const vg::Transform& bird = run.Object("Bony Bird Perch/Bony Bird").GetTransform();
    run.Seconds(4.5f);
    EXPECT_FLOAT_EQ(bird.LocalPosition().x, 0) << "still perched";
    run.Seconds(6);
    EXPECT_GT(bird.LocalPosition().x, 15) << "flown across the sky";
    run.Seconds(20);
    EXPECT_GT(bird.LocalPosition().x, 15) << "it does not come back";
}

}  // namespace
}  // namespace veldgrim
