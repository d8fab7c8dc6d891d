// The cow scene played on the shipped scene: the cannibal's patrol and chase, the cow cut down and
// led through its stages, the trap and the way on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/scenes/cow/cow_lever.hpp"
#include "game/scenes/cow/cow_walks.hpp"
#include "game/scenes/cow/cows_back.hpp"
#include "game/scenes/cow/krowa_scene_logic.hpp"
#include "game/scenes/cow/the_cow_hanging_script.hpp"
#include "game/scenes/cow/the_cow_spike_script.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

using test::PuzzleWorld;

const std::vector<std::string> kSceneList = {"scenes/placeholder.json", "scenes/cow_scene.json",
                                             "scenes/placeholder.json"};

// Scene points a player taps.
const glm::vec2 kKnife{-11.0f, -2.95f};
const glm::vec2 kRope{-4.6f, -2.5f};
const glm::vec2 kLever{-3.7f, -3.0f};
const glm::vec2 kHangingCow{-2.0f, 0.3f};
const glm::vec2 kSafeGround{-8.0f, -4.0f};
constexpr float kPatrolLeftX = 7.0f;

class CowSceneTest : public ::testing::Test {
  public:
    void SetUp() override { Start(); }
    void Start() {
        run.Load(test::GameScene("cow_scene.json"), kSceneList, 1);
        run.Frames(2);
    }

    KrowaSceneLogic& Logic() { return run.Get<KrowaSceneLogic>("KrowaSceneLogic"); }
    PathMover& Hero() { return run.Get<PathMover>("Player"); }
    PathMover& CannibalMover() { return run.Get<PathMover>("Cannibal"); }
    TheCowHangingScript& Hanging() { return run.Get<TheCowHangingScript>("Hanging Cow"); }
    CowWalks& Cow() { return run.Get<CowWalks>("Cow"); }
    Inventory& Items() { return run.Get<Inventory>("UI"); }
    glm::vec3 HeroAt() { return run.Object("Player").GetTransform().Position(); }
    glm::vec3 CannibalAt() { return run.Object("Cannibal").GetTransform().Position(); }
    bool WaitFor(const std::function<bool()>& done, float seconds) {
        return run.StepUntil(done, static_cast<int>(seconds * 60));
    }
    void Give(const std::string& item, bool select) {
        if (!Items().InInventory(item)) Items().AddItem(item);
        run.Frames(2);
        if (!select) return;
        for (const ItemInstance& held : Items().Items)
            if (held.Def.Name == item) held.InvInput->SetSelect(true);
        run.Frames(2);
    }
    void Deselect() {
        Items().UnselectInventory();
        run.Frames(1);
    }
    // The hero walks up to what he tapped, shrugs there, and is done with it.
    bool Shrugs() {
        if (!WaitFor([&] { return Hero().Stopped() && !Hero().PlayerGoingToObject; }, 6))
            return false;
        const bool shrugged = WaitFor(
            [&] {
                auto* animator = run.Object("Player").GetComponentInChildren<vg::Animator>(true);
                return animator && animator->GetCurrentState().IsName("WhatToDo");
            },
            0.5f);
        run.Seconds(1.5f);
        return shrugged;
    }
    // The hero where the cannibal walks past, as if he had walked there over the bridge.
    void PlaceHero(float x) {
        run.Get<Edge>("Edge (8)").ChangeActivation(true);
        Hero().PlaceAt({x, -4.0f, 0.0f});
        run.Frames(1);
    }
    // The cow down on the far side of the bridge, waiting for her first leaf.
    void FreeTheCow() {
        Hanging().ishanging = false;
        Hanging().bridgeready = true;
        run.Get<Edge>("Edge (8)").ChangeActivation(true);
        Give("Knife", true);
        run.TapWorld(kHangingCow);
        ASSERT_TRUE(WaitFor([&] { return Hanging().freed; }, 8)) << "the knife cuts her down";
        ASSERT_TRUE(WaitFor([&] { return run.Get<PathMover>("Cow").Stopped(); }, 8));
        run.Seconds(0.5f);
    }

    PuzzleWorld run;
};

// The cannibal looks for the hero only while he heads right (walking right or standing at the
// right end) and only closer than ten units.
TEST_F(CowSceneTest, TheCannibalNoticesOnlyWhileHeadingRightAndWithinTenUnits) {
    struct Case {
        const char* name;
        bool headingRight;
        float distance;
        bool chases;
    };
    for (const Case& c : {Case{"heading right, close", true, 4.0f, true},
                          Case{"heading right, just inside", true, 9.8f, true},
                          Case{"heading right, just outside", true, 10.2f, false},
                          Case{"heading left, close", false, 2.0f, false}}) {
        SCOPED_TRACE(c.name);
        Start();
        ASSERT_TRUE(Logic().CannibalMovesRight()) << "he starts at the right end";
        if (!c.headingRight) Logic().Patrol();
        EXPECT_EQ(Logic().CannibalMovesRight(), c.headingRight);
        PlaceHero(CannibalAt().x - c.distance);
        Logic().CheckPlayer();
        EXPECT_EQ(Logic().IsChasing(), c.chases);
    }
}

// A chase: taps are ignored while it runs, the hero is sent back and gets his controls a second
// after the cannibal turns back; on the way back the cannibal notices nothing, and his patrol
// resumes every five seconds instead of six.
TEST_F(CowSceneTest, AChaseSendsTheHeroBackAndThePatrolResumesEveryFiveSeconds) {
    const float heroSpeed = Hero().MovementSpeed;
    PlaceHero(4.0f);
    Logic().CheckPlayer();
    ASSERT_TRUE(Logic().IsChasing());
    EXPECT_TRUE(Hero().DisableInput);
    EXPECT_FLOAT_EQ(CannibalMover().MovementSpeed, KrowaSceneLogic::kChaseCannibalSpeed);

    // A tap on the ground and one on the knife do nothing while he chases.
    run.Frames(10);
    run.TapWorld(kKnife);
    run.Frames(2);
    ASSERT_TRUE(Logic().IsChasing());
    EXPECT_FALSE(Items().InInventory("Knife"));
    EXPECT_FALSE(Hero().PlayerGoingToObject) << "the knife took no tap";

    ASSERT_TRUE(WaitFor([&] { return !Logic().IsChasing(); }, 10)) << "the chase ends";
    EXPECT_TRUE(Logic().IsComingBack());
    ASSERT_TRUE(WaitFor([&] { return Hero().Stopped(); }, 3));
    EXPECT_LT(HeroAt().x, -5.0f) << "the hero fled across the ravine";
    EXPECT_FLOAT_EQ(Hero().MovementSpeed, heroSpeed) << "he keeps his own pace";
    ASSERT_TRUE(WaitFor([&] { return !Hero().DisableInput; }, 1.2f));

    // Walking back he notices nobody, however close.
    PlaceHero(CannibalAt().x - 1.0f);
    Logic().CheckPlayer();
    EXPECT_FALSE(Logic().IsChasing());
    PlaceHero(kSafeGround.x);

    ASSERT_TRUE(WaitFor([&] { return !Logic().IsComingBack(); }, 10));
    EXPECT_NEAR(CannibalAt().x, kPatrolLeftX, 0.2f) << "back at the left end";
    std::vector<int> flips;
    bool right = Logic().CannibalMovesRight();
    for (int frame = 0; frame < 60 * 12 && flips.size() < 2; ++frame) {
        run.Frames(1);
        if (Logic().CannibalMovesRight() != right) {
            right = !right;
            flips.push_back(frame);
        }
    }
    ASSERT_EQ(flips.size(), 2u);
    EXPECT_NEAR(flips[0], 60, 2) << "a second after he is back";
    EXPECT_NEAR(flips[1] - flips[0], 60 * KrowaSceneLogic::kPatrolPeriodAfterChase, 2);
}

// A restart of the scene (the saved game continued) in the middle of a chase or of a cow's stage
// leaves nothing of it behind: the new scene takes taps, its controller is the one the scripts
// reach, and the cow hangs again with every item back in place.
TEST_F(CowSceneTest, ARestartMidwayLeavesTheNewSceneFree) {
    struct Case {
        const char* name;
        std::function<void(CowSceneTest&)> midway;
    };
    const Case cases[] = {
        {"during a chase",
         [](CowSceneTest& t) {
             t.PlaceHero(4.0f);
             t.Logic().CheckPlayer();
             ASSERT_TRUE(t.Logic().IsChasing());
         }},
        {"while the cow follows the leaf",
         [](CowSceneTest& t) {
             t.FreeTheCow();
             t.Give("Leaf", true);
             t.Cow().Use();
             ASSERT_TRUE(t.Cow().State3);
             t.run.Seconds(3.0f);
             ASSERT_FALSE(t.run.Get<PathMover>("Cow").Stopped()) << "she is on her way";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        Logic().CancelInvoke("CheckPlayer");
        c.midway(*this);
        Start();
        EXPECT_EQ(KrowaSceneLogic::Instance.Get(), &Logic());
        EXPECT_FALSE(Logic().IsChasing());
        EXPECT_FALSE(Hero().DisableInput);
        EXPECT_TRUE(Hanging().ishanging);
        EXPECT_TRUE(Cow().State1);
        EXPECT_FALSE(Items().InInventory("Leaf"));
        run.TapWorld(kKnife);
        ASSERT_TRUE(WaitFor([&] { return Items().InInventory("Knife"); }, 8)) << "taps are taken";
    }
}

// The cow comes down only with a slack rope and the bridge beneath her; before that the knife
// only gets a shrug and stays with the hero.
TEST_F(CowSceneTest, TheCowIsCutDownOnlyOnceTheRopeIsSlackAndTheBridgeDown) {
    Give("Knife", true);
    run.TapWorld(kHangingCow);
    ASSERT_TRUE(Shrugs());
    EXPECT_TRUE(Items().InInventory("Knife")) << "the knife is kept for later";
    EXPECT_FALSE(Hanging().freed);

    Deselect();
    run.TapWorld(kRope);
    ASSERT_TRUE(WaitFor([&] { return !Hanging().ishanging; }, 6)) << "the rope lets her down";
    run.Seconds(1.0f);  // the hero's hands come down

    // Without the mask the lever springs back; with it the bridge stays down.
    run.TapWorld(kLever);
    ASSERT_TRUE(WaitFor(
        [&] {
            return run.Get<vg::Animator>("Bridge Lever").GetCurrentState().IsName("SpringBack");
        },
        6));
    EXPECT_FALSE(Hanging().bridgeready);
    EXPECT_FALSE(run.Get<Edge>("Edge (8)").IsActive);
    run.Seconds(1.0f);
    Give("Mask", true);
    run.TapWorld(kLever);
    ASSERT_TRUE(WaitFor([&] { return Hanging().bridgeready; }, 6));
    run.Seconds(1.0f);
    EXPECT_TRUE(run.Get<Edge>("Edge (8)").IsActive);
    EXPECT_FALSE(Items().InInventory("Mask"));
    EXPECT_TRUE(run.Object("Bridge").ActiveSelf()) << "the bridge shows across the ravine";

    Give("Knife", true);
    run.TapWorld(kHangingCow);
    ASSERT_TRUE(WaitFor([&] { return Hanging().freed; }, 8));
    EXPECT_FALSE(Items().InInventory("Knife"));
    // The creaking of the contraption she hung from dies away within two seconds.
    auto& creak = run.Get<vg::AudioSource>("CowContraptionSound");
    EXPECT_GE(creak.Pitch, 0.9f);
    EXPECT_LE(creak.Pitch, 1.1f);
    EXPECT_GT(creak.Volume, 0.0f);
    ASSERT_TRUE(WaitFor([&] { return creak.Volume <= 0.0f; }, 2.1f));
    EXPECT_TRUE(run.Get<PathMover>("Cow").Enabled());
    ASSERT_TRUE(WaitFor([&] { return run.Get<PathMover>("Cow").Stopped(); }, 8));
    EXPECT_NEAR(run.Object("Cow").GetTransform().Position().x, 0.2f, 0.2f)
        << "she walked off the bridge";
}

// Each stage of the cow takes only its own item: anything else gets a shrug, leaves the stage as
// it was, and the cow can be tapped again.
TEST_F(CowSceneTest, TheCowsStagesTakeOnlyTheirOwnItem) {
    Logic().CancelInvoke("CheckPlayer");  // the cannibal looks away: his watch is tested above
    FreeTheCow();
    const glm::vec2 cowAt = glm::vec2(run.Object("Cow").GetTransform().Position()) +
                            glm::vec2(-0.5f, 0.9f);  // she faces the hero
    for (const char* wrong : {"", "Mask"}) {
        SCOPED_TRACE(std::string("stage 1 with \"") + wrong + "\"");
        if (*wrong) Give(wrong, true);
        run.TapWorld(cowAt);
        ASSERT_TRUE(Shrugs());
        EXPECT_TRUE(Cow().State1);
        EXPECT_FALSE(Cow().State3) << "the stage was not skipped";
        EXPECT_TRUE(run.Get<vg::Collider2D>("Cow").Enabled()) << "she can be tapped again";
        Deselect();
        run.TapWorld(kSafeGround);  // and comes back to try again
        ASSERT_TRUE(WaitFor([&] { return Hero().Stopped() && HeroAt().x < -6.0f; }, 5));
        run.Seconds(0.6f);
    }

    Give("Leaf", true);
    run.TapWorld(cowAt);
    ASSERT_TRUE(WaitFor([&] { return Cow().State3; }, 6)) << "the leaf moves her on";
    EXPECT_FALSE(Cow().State1);
    EXPECT_TRUE(Items().InInventory("Leaf")) << "the leaf is only shown";
    ASSERT_TRUE(WaitFor([&] { return run.Get<vg::Collider2D>("Cow's Back").Enabled(); }, 5))
        << "she follows it to the crane";

    // The spike chain goes in from stage 3 on, not before the cow stands there.
    ASSERT_TRUE(WaitFor([&] { return run.Get<PathMover>("Cow").Stopped(); }, 8));
    EXPECT_NEAR(run.Object("Cow").GetTransform().Position().x, 2.2f, 0.2f);
    auto& spike = run.Get<TheCowSpikeScript>("Chain Ring");
    Deselect();
    Give("CowSpike", true);
    EXPECT_TRUE(spike.IsActive());
    Deselect();

    // Stage 3 needs no item; stage 4 waits for the chain before it takes a push.
    Cow().Use();
    EXPECT_TRUE(Cow().State4);
    EXPECT_TRUE(run.Get<vg::Animator>("TheCowAnimator").GetBool("Spank"));
    EXPECT_FALSE(Cow().IsActive()) << "no push before the chain is placed";
    Give("CowSpike", true);
    spike.Use();
    EXPECT_TRUE(Logic().IsChainPlaced());
    EXPECT_FALSE(Items().InInventory("CowSpike"));
    EXPECT_TRUE(Cow().IsActive());
}

// The cow's back: slime stains her for the cannibal and is used up; a leaf only makes her kick.
// Both wait for the hero's hand to reach her back.
TEST_F(CowSceneTest, SlimeOnHerBackStainsTheCowALeafOnlyTickles) {
    struct Case {
        const char* item;
        bool stains;
    };
    for (const Case& c : {Case{"Leaf", false}, Case{"Slime", true}}) {
        SCOPED_TRACE(c.item);
        Start();
        Give(c.item, true);
        auto& back = run.Get<CowsBack>("Cow's Back");
        ASSERT_TRUE(back.IsActive());
        back.Use();
        EXPECT_FALSE(Logic().IsCowStained()) << "not before the hand gets there";
        run.Seconds(0.8f);
        EXPECT_EQ(Logic().IsCowStained(), c.stains);
        EXPECT_EQ(run.Get<vg::SpriteRenderer>("Stain").Enabled(), c.stains);
        EXPECT_EQ(Items().InInventory(c.item), !c.stains) << "only the slime is used up";
        EXPECT_TRUE(run.Get<vg::Animator>("TheCowAnimator")
                        .GetCurrentState()
                        .IsName(c.stains ? "MD_COW_Kick" : "MD_COW_FinalKick"));
    }
}

// Stained and chained, the cow waits for the cannibal: he is caged when he walks under the cage,
// chases no one from there, and only then does the cow's push open the way on.
TEST_F(CowSceneTest, TheCageFallsOnTheCannibalAndThePushOpensTheWayOn) {
    FreeTheCow();
    Cow().State1 = false;
    Cow().State4 = true;
    run.Get<TheCowSpikeScript>("Chain Ring").ChainPlaced = true;
    Logic().ChainPlaced();
    EXPECT_FALSE(Cow().FireOut) << "no push while the cannibal is free";
    Logic().StainCow();
    EXPECT_TRUE(Logic().IsCowStained());

    ASSERT_TRUE(WaitFor([&] { return Logic().IsCannibalTrapped(); }, 30))
        << "his patrol takes him under the cage";
    EXPECT_FALSE(Hero().DisableInput);
    EXPECT_NEAR(CannibalAt().x, 9.5f, KrowaSceneLogic::kTrapDistance);
    EXPECT_FLOAT_EQ(CannibalMover().MovementSpeed, 0.0f);
    ASSERT_TRUE(WaitFor(
        [&] {
            return run.Get<vg::Animator>("Cannibal")
                .GetCurrentState()
                .IsName("MD_Cannibal_CagedOnHead");
        },
        3))
        << "the falling cage tells the logic it landed";
    PlaceHero(CannibalAt().x - 2.0f);
    Logic().CheckPlayer();
    EXPECT_FALSE(Logic().IsChasing()) << "a caged cannibal chases no one";

    run.Frames(1);
    EXPECT_TRUE(Cow().FireOut);
    EXPECT_FALSE(run.Get<Edge>("Edge (11A)").IsActive);
    Cow().Use();
    ASSERT_TRUE(WaitFor([&] { return run.Get<Edge>("Edge (11A)").IsActive; }, 3));
    EXPECT_FALSE(Cow().Enabled()) << "the cow is done";
}

// The cage that falls on him while he runs after the hero ends the chase: the hero gets his
// controls back and taps count again.
TEST_F(CowSceneTest, TheCageFallingDuringAChaseEndsIt) {
    PlaceHero(4.0f);
    Logic().CheckPlayer();
    ASSERT_TRUE(Logic().IsChasing()) << "he sets off from the right end, left of him the cage";
    run.Get<TheCowSpikeScript>("Chain Ring").ChainPlaced = true;
    Logic().ChainPlaced();
    Logic().StainCow();
    ASSERT_TRUE(WaitFor([&] { return Logic().IsCannibalTrapped(); }, 5))
        << "his run passes under the cage";
    EXPECT_FALSE(Logic().IsChasing());
    ASSERT_TRUE(WaitFor([&] { return !Hero().DisableInput; }, 1.5f));
    run.TapWorld(kSafeGround);
    ASSERT_TRUE(WaitFor([&] { return HeroAt().x < -7.5f; }, 8)) << "the hero walks again";
}

}  // namespace
}  // namespace veldgrim
