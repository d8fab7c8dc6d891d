// Creatures the hero acts on, in a fixture scene with the hero and the in-game interface: what the
// needed item changes, what a use does to the hero and the scene, and a reach that walks him away.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/polygon_collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/scenes/characters/bird_feeding.hpp"
#include "game/scenes/characters/birds_to_throw_at_script.hpp"
#include "game/scenes/characters/bug_script.hpp"
#include "game/scenes/characters/chlopek_bones_sharpen_script.hpp"
#include "game/scenes/characters/dead_men.hpp"
#include "game/scenes/characters/follow_bird.hpp"
#include "game/scenes/characters/masked_man.hpp"
#include "game/scenes/characters/random_animator_int.hpp"
#include "game/scenes/characters/rat_script.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/chlopek_cutting.hpp"
#include "game/walking/hero/chlopek_throw_stuff.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

using test::PuzzleWorld;

class CreatureReactionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load(test::FixturePath("characters", "scenes/reactions.json"));
        run.Frames(2);
    }
    PathMover& Hero() { return run.Get<PathMover>("Player"); }
    vg::Animator& HeroBody() {
        return *run.Object("Player").GetComponentInChildren<vg::Animator>();
    }
    float HeroX() { return run.Object("Player").GetTransform().Position().x; }
    void HoldOut(const std::string& item) {
        Inventory& items = run.Get<Inventory>("UI");
        items.AddItem(item);
        run.Seconds(1.5f);
        for (const ItemInstance& held : items.Items)
            if (held.Def.Name == item) held.InvInput->SetSelect(true);
        run.Frames(2);
    }
    // Taps and waits for the hero to stand still again, reporting the states his body went through.
    bool TapAndSee(glm::vec2 at, const std::string& state) {
        run.TapWorld(at);
        bool seen = false;
        for (int frame = 0; frame < 60 * 5; ++frame) {
            run.Frames(1);
            seen = seen || HeroBody().GetCurrentState().IsName(state);
        }
        return seen;
    }

    PuzzleWorld run;
};

TEST_F(CreatureReactionsTest, TheDeadManIsCutLooseOnlyWithTheSwordHeldOut) {
    EXPECT_TRUE(TapAndSee({-3, 0.5f}, "WhatToDo")) << "without the sword the hero shrugs";
    HoldOut("Sword");
    EXPECT_TRUE(TapAndSee({-3, 0.5f}, "Cut"));
    EXPECT_TRUE(run.Get<Inventory>("UI").InInventory("Sword")) << "the sword is kept";
    run.Get<DeadMan1>("Dead Man").Floating();
    EXPECT_FALSE(run.Get<vg::Collider2D>("Dead Man").Enabled()) << "floating off, he takes no taps";
}

// The needed item decides between a shrug and the use; the cut uses the sword up, the knife stays,
// and the poked pipes hear "Used", whose spitting takes the wings.
TEST_F(CreatureReactionsTest, ItemReactionsTakeOnlyTheirItem) {
    struct Case {
        const char* item;
        glm::vec2 at;
        bool usedUp;
    };
    for (const Case& c : {Case{"Sword", {-5, 1.5f}, true}, Case{"Knife1", {4, 0.3f}, false},
                          Case{"BatWings", {-1.5f, 1.4f}, true}}) {
        SCOPED_TRACE(c.item);
        SetUp();
        EXPECT_TRUE(TapAndSee(c.at, "WhatToDo")) << "without the item the hero shrugs";
        HoldOut(c.item);
        EXPECT_FALSE(TapAndSee(c.at, "WhatToDo"));
        EXPECT_EQ(run.Get<Inventory>("UI").InInventory(c.item), !c.usedUp);
    }
}

// The two-handed cut at the snared bird is sticky: at the blow the sword stays stuck in the snare;
// the stickiness lasts that one blow.
TEST_F(CreatureReactionsTest, TheSwordCutAtTheBirdStaysStuckInIt) {
    EXPECT_EQ(run.World().Find("Cut Bird/StuckBlade"), nullptr) << "not stuck yet";
    HoldOut("Sword");
    EXPECT_TRUE(TapAndSee({-5, 1.5f}, "CutTwo"));
    EXPECT_TRUE(run.Object("Cut Bird/StuckBlade").ActiveSelf());
    const ChlopekCutting* cutting = ChlopekCutting::Find(run.World());
    ASSERT_NE(cutting, nullptr);
    EXPECT_FALSE(cutting->Sticky);
    EXPECT_FALSE(cutting->Target) << "the blow is over";
}

// The hero's scoop at water, whatever reaction starts it, shows the bucket filled.
TEST_F(CreatureReactionsTest, TheHerosScoopFillsTheBucket) {
    HeroBody().SetTrigger("GetWater");
    run.Seconds(1.5f);
    EXPECT_TRUE(run.Get<vg::Animator>("BucketWithWater").GetCurrentState().IsName("Full"));
}

// The destroyer aims the thrower at every bug at once and uses it up; a shot bug falls to its
// floor.
TEST_F(CreatureReactionsTest, TheBugsAreAimedAtTogetherAndFallWhenShot) {
    auto& shooter = *run.World().FindObjectOfType<ShootBugsScript>();  // on the hero
    EXPECT_FALSE(run.Get<BugScript>("Bug Right").IsActive()) << "not in position";
    HoldOut("CloudThrower");
    EXPECT_TRUE(run.Get<BugScript>("Bug Left").IsActive());
    run.TapWorld({-4.5f, 2.5f});
    ASSERT_LT(run.FramesUntil([&] { return shooter.Listed().size() == 2; }, 300), 300);
    EXPECT_FALSE(run.Get<Inventory>("UI").InInventory("CloudThrower"));
    EXPECT_FALSE(run.Get<vg::Collider2D>("Bug Swarm").Enabled());
    EXPECT_GT(run.Object("Player").GetTransform().LocalScale().x, 0)
        << "turned to the last bug's side";

    auto& bug = run.Get<BugScript>("Bug Left");
    bug.Shot();
    run.Seconds(0.2f);
    EXPECT_NEAR(run.Object("Bug Left").GetTransform().Position().y, 2.0f, 0.1f)
        << "5 units a second";
    run.Seconds(1);
    EXPECT_FLOAT_EQ(run.Object("Bug Left").GetTransform().Position().y, -1.0f) << "on its floor";
    EXPECT_FALSE(bug.Falling());
    EXPECT_TRUE(run.Get<vg::AudioSource>("Bug Hum").Enabled()) << "the other bug still hums";
    run.Get<BugScript>("Bug Right").Shot();
    run.Frames(2);
    EXPECT_FALSE(run.Get<vg::AudioSource>("Bug Hum").Enabled()) << "the last bug down goes quiet";
}

// Fish meat thrown at a head rests every head and tells the bird's body which head it feeds; the
// last head fed opens the way below and the bird takes no more taps.
TEST_F(CreatureReactionsTest, FeedingTheBirdsHeadsOpensTheWay) {
    auto& body = run.Get<ClickBirdScript>("Bird");
    EXPECT_FALSE(body.IsActive()) << "no head to feed yet";
    run.Seconds(1.2f);  // the head has looked about
    HoldOut("Fishmeat");
    run.TapWorld({-2, 2.6f});
    ASSERT_LT(
        run.FramesUntil([&] { return !run.Get<Inventory>("UI").InInventory("Fishmeat"); }, 400),
        400);
    EXPECT_EQ(run.Object("Player").GetComponentInChildren<ChlopekThrowStuff>()->Target.Get(),
              &run.Object("Head 1"));
    EXPECT_EQ(body.CurrentHead.Get(), &run.Get<BirdFeed>("Head 1"));
    EXPECT_EQ(run.Get<vg::Animator>("Head 1").GetInteger("AnimNumber"), BirdFeedHead::kRestPose);

    HoldOut("Fishmeat");
    EXPECT_TRUE(body.IsActive()) << "the body feeds the head it was told about";
    run.TapWorld({2, 2.6f});
    ASSERT_LT(run.FramesUntil([&] { return run.Get<Edge>("Edge5").IsActive; }, 400), 400);
    EXPECT_FALSE(run.Get<vg::Collider2D>("Bird").Enabled());
    EXPECT_FALSE(run.Get<Inventory>("UI").InInventory("Fishmeat"));
}

// Every sprite of a head takes taps through an outline of its own, made once.
TEST_F(CreatureReactionsTest, EveryPieceOfAHeadTakesTaps) {
    for (const char* piece : {"Head 1/Head 1 Beak", "Head 1/Head 1 Crest"}) {
        SCOPED_TRACE(piece);
        const auto areas = run.Object(piece).GetComponents<vg::PolygonCollider2D>();
        ASSERT_EQ(areas.size(), 1u);
        EXPECT_TRUE(areas[0]->IsTrigger);
        EXPECT_EQ(areas[0]->Points.size(), 4u);
        EXPECT_GT(areas[0]->Points[2].x - areas[0]->Points[0].x, 0) << "the sprite's width";
    }
    EXPECT_EQ(run.Object("Head 1").GetComponent<vg::PolygonCollider2D>(), nullptr)
        << "the head keeps its own area";
}

TEST_F(CreatureReactionsTest, TheBirdsOnTheWallTakeOneStick) {
    auto& birds = run.Get<BirdsToThrowAtScript>("Wall Birds");
    EXPECT_FALSE(birds.IsActive()) << "nothing held";
    HoldOut(BirdsToThrowAtScript::kStick);
    ASSERT_TRUE(birds.IsActive());
    birds.Use();
    EXPECT_LT(run.FramesUntil([&] { return HeroBody().GetCurrentState().IsName("Throw"); }, 10), 10)
        << "the hero has a throw of his own";
    EXPECT_FALSE(run.Get<Inventory>("UI").InInventory(BirdsToThrowAtScript::kStick));
    HoldOut(BirdsToThrowAtScript::kStick);
    EXPECT_FALSE(birds.IsActive()) << "thrown once";
}

// Bones are sharpened two a grind; each two sharpened turn the next pile by the stone, and a
// grind without a bone in hand counts but turns no pile until the next grind catches up.
TEST_F(CreatureReactionsTest, GrindingSharpensTwoBonesAndTurnsAPileForEveryTwo) {
    auto& stone = run.Get<ChlopekBonesSharpenScript>("Grindstone");
    Inventory& items = run.Get<Inventory>("UI");
    auto sharp = [&](int pile) {
        const std::string n = std::to_string(pile);
        const bool blunt = run.Get<vg::Animator>("Bones " + n).GetBool("Apparent");
        const bool sharpened = run.Get<vg::Animator>("SharpBones " + n).GetBool("Apparent");
        EXPECT_NE(blunt, sharpened) << "pile " << n << " shows one of its two looks";
        return sharpened;
    };
    for (const char* pile : {"SharpBones 1", "SharpBones 2", "SharpBones 3"})
        run.Get<vg::Animator>(pile).SetBool("Apparent", false);

    items.AddItem("Bone");
    items.AddItem("Bone");
    HoldOut("Bone");
    stone.BonesSharpen();
    EXPECT_EQ(stone.bonessharpen, 2) << "two at most a grind";
    EXPECT_EQ(items.GetItemsQuantity("Bone"), 1);
    EXPECT_EQ(items.GetItemsQuantity("SharpBone"), 2);
    EXPECT_TRUE(sharp(1));
    EXPECT_FALSE(sharp(2));

    items.UnselectInventory();
    items.AddItem("Bone");
    stone.BonesSharpen();
    EXPECT_EQ(stone.bonessharpen, 4);
    EXPECT_FALSE(sharp(2)) << "no bone in hand, no pile turns";

    HoldOut("Bone");
    HoldOut("Bone");
    stone.BonesSharpen();
    EXPECT_EQ(stone.bonessharpen, 6);
    EXPECT_TRUE(sharp(2)) << "caught up";
    EXPECT_TRUE(sharp(3));
    EXPECT_FALSE(items.InInventory("Bone"));
    EXPECT_EQ(items.GetItemsQuantity("SharpBone"), 6);

    stone.BonesSharpen();
    EXPECT_EQ(stone.bonessharpen, 6) << "nothing left to sharpen";
    stone.AppearMisc();
    EXPECT_TRUE(run.Object("Sharpened Spear").ActiveSelf());
}

TEST_F(CreatureReactionsTest, OnceToldTheHeroFollowsTheBird) {
    run.Seconds(1);
    EXPECT_NEAR(HeroX(), -6.0f, 0.01f);
    run.Get<FollowBird>("Bird Trail").FollowBirdy();
    run.Seconds(1);
    EXPECT_GT(HeroX(), -4.0f) << "on his way to the bird";
    run.Object("Little Bird").GetTransform().SetPosition({-7.5f, 0, 0});
    run.Seconds(3);
    EXPECT_NEAR(HeroX(), -7.5f, 0.1f) << "he turned after it";
}

TEST_F(CreatureReactionsTest, TheBatSocketLightsTheAltarOnceEverythingIsInPlace) {
    auto& socket = run.Get<vg::Collider2D>("Bat Socket");
    run.Frames(2);
    EXPECT_FALSE(socket.Enabled()) << "the candles are not in place yet";
    run.Get<vg::SpriteRenderer>("Candle 1").SetEnabled(true);
    run.Get<vg::SpriteRenderer>("Candle 2").SetEnabled(true);
    run.Frames(2);
    ASSERT_TRUE(socket.Enabled());
    EXPECT_TRUE(TapAndSee({-7, 1.5f}, "WhatToDo")) << "without the blood the hero shrugs";

    HoldOut("BatBlood");
    run.TapWorld({-7, 1.5f});
    ASSERT_LT(run.FramesUntil([&] { return !socket.Enabled(); }, 300), 300);
    EXPECT_FALSE(run.Object("Bat Dust").ActiveSelf()) << "a second after the use";
    run.Seconds(1.1f);
    EXPECT_TRUE(run.Object("Bat Dust").ActiveSelf());
    EXPECT_TRUE(run.Object("Candle Light 1").ActiveSelf());
    EXPECT_TRUE(run.Object("Candle Light 2").ActiveSelf());
    EXPECT_TRUE(run.Get<vg::Collider2D>("Book").Enabled());
    EXPECT_TRUE(run.Object("Book Sparks").ActiveSelf());
    EXPECT_FALSE(run.Get<Inventory>("UI").InInventory("BatBlood"));
    run.Frames(2);
    EXPECT_FALSE(socket.Enabled()) << "used once, it takes no more taps";
}

TEST_F(CreatureReactionsTest, PushingTheHangedManFreesTheKey) {
    EXPECT_FALSE(run.Get<vg::Collider2D>("Key").Enabled());
    run.TapWorld({1, 1});
    ASSERT_LT(run.FramesUntil([&] { return run.Get<vg::Collider2D>("Key").Enabled(); }, 300), 300);
}

// The hero who walks into the medusa's reach is taken to the nearer safe point, and a tap on the
// way does not turn him.
TEST_F(CreatureReactionsTest, TheMedusasReachWalksTheHeroToSafety) {
    run.TapWorld({6.5f, 0});
    ASSERT_LT(run.FramesUntil([&] { return !Hero().CanInterruptMove(); }, 300), 300);
    run.TapWorld({7.5f, 0});
    ASSERT_LT(run.FramesUntil([&] { return Hero().Stopped(); }, 300), 300);
    EXPECT_NEAR(HeroX(), 2.0f, 0.05f) << "at the west safe point, the nearer one";
}

TEST_F(CreatureReactionsTest, TheRatIsImpaledWithTheBroomAndShownToTheCat) {
    EXPECT_TRUE(TapAndSee({-1, 0.3f}, "WhatToDo")) << "without the broom the hero shrugs";
    EXPECT_FALSE(run.Get<PlayerHasRat>("Rat On The Broom").IsActive());
    HoldOut("Broom");
    run.TapWorld({-1, 0.3f});
    run.Seconds(3);
    EXPECT_FALSE(run.Get<Inventory>("UI").InInventory("Broom")) << "the broom is used up";
    auto& held = run.Get<PlayerHasRat>("Rat On The Broom");
    ASSERT_TRUE(held.IsActive()) << "the rat is caught";
    held.Use();
    EXPECT_TRUE(Hero().DisableInput) << "the hero stands while the cat acts";
}

TEST_F(CreatureReactionsTest, BothCoinsComeHalfASecondAfterTheReach) {
    run.TapWorld({3, 1.5f});
    ASSERT_LT(
        run.FramesUntil([&] { return !run.Get<vg::Collider2D>("Coin Pouch").Enabled(); }, 300),
        300);
    Inventory& items = run.Get<Inventory>("UI");
    EXPECT_FALSE(items.InInventory("CoinFennick"));
    run.Seconds(0.6f);
    EXPECT_TRUE(items.InInventory("CoinFennick"));
    EXPECT_TRUE(items.InInventory("CoinChild"));
    EXPECT_FALSE(run.Object("Coin Fennick").ActiveSelf());
    EXPECT_FALSE(run.Object("Coin Child").ActiveSelf());
}

TEST_F(CreatureReactionsTest, TheFallenMaskLetsTheSwordBeTaken) {
    EXPECT_FALSE(run.Get<ClickableItem>("MaskedManSword").IsActive);
    run.Get<MaskedMan>("Masked Man").Maskfallen();
    EXPECT_TRUE(run.Get<ClickableItem>("MaskedManSword").IsActive);
}

}  // namespace
}  // namespace veldgrim
