// The ferry landing on a small fixture: the coin pays the boatman, the chained coffin swung over
// his boat is taken aboard, the boat switches the ways at each crossing, and the child who drank
// the sleeping draught lies down in the coffin.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/core/game_controller.hpp"
#include "game/flow/finish_script.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/puzzles/locks/final_coin_slot.hpp"
#include "game/scenes/ferry/boat_man_script.hpp"
#include "game/scenes/ferry/boat_script.hpp"
#include "game/scenes/ferry/child_into_coffin.hpp"
#include "game/scenes/ferry/coffin_lever.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

// Each test gets a freshly loaded fixture and works the landing by calling Use, Cross and
// TakeCoffin on the components themselves, with no taps, so the hero's walk to an object plays no
// part unless a test places him. The helpers look objects up by their fixture names at every call,
// so a renamed object in ferry.json must be renamed here too.
class FerryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string fixture = test::FixturePath("ferry", "ferry.json").string();
        run.Load(fixture, {fixture, fixture});
        run.Frames(2);
    }

    Inventory& Items() { return *Inventory::Get(); }
    // Adds the item only when it is not held yet, so selecting it again never gives a second one.
    // The second's wait comes before the selection because a newly added item is not selected in
    // the same moment.
    void Select(const std::string& item) {
        if (!Owned(item)) Items().AddItem(item);
        run.Seconds(1);
        for (ItemInstance& held : Items().Items)
            if (held.Def.Name == item) held.InvInput->SelectItem();
        run.Frames(1);
    }
    bool Owned(const std::string& item) { return Items().InInventory(item); }
    ChlopekUseItemWithAnimation& Usage() {
        return *PlayerCharacter::Find(run.World())->UseItemWithAnimation();
    }
    BoatManScript& Man() { return run.Get<BoatManScript>("BoatMan"); }
    BoatScript& Boat() { return run.Get<BoatScript>("Boat"); }
    ChildIntoCoffin& Child() { return run.Get<ChildIntoCoffin>("Sick Child"); }
    bool EdgeOn(const std::string& name) { return run.Get<Edge>(name).IsActive; }
    bool Shown(const std::string& name) { return run.Object(name).ActiveInHierarchy(); }
    // Reads the running game's own progress, with the enum's value as the index. Whether the
    // unlock was also saved is a separate check through the stored preferences.
    bool Unlocked(Achievement a) {
        return GameController::Instance()->GetGameState().GetUserProgress().Achievements.at(
            static_cast<size_t>(a));
    }
    // Pulls the lever and lets the arm settle over the boat (or back).
    void PullLever() {
        run.Get<CoffinLever>("Lever").Use();
        run.Seconds(1.2f);
    }
    // The slot is active only while the coin is selected, so the selection has to come before Use.
    void PayTheBoatman() {
        Select("Coin");
        run.Get<FinalCoinSlot>("Coin Slot").Use();
        run.Frames(1);
    }
    // Shows the chains directly, so a test can pick the moment the coffin becomes fit to be taken.
    void ChainTheCoffin() { run.Object("Chains").SetActive(true); }

    test::PuzzleWorld run;
};

TEST_F(FerryTest, TheCoinSlotTakesOnlyTheSelectedCoinAndPaysTheBoatman) {
    auto& slot = run.Get<FinalCoinSlot>("Coin Slot");
    EXPECT_FALSE(slot.IsActive()) << "nothing selected";
    Select("Twig");
    EXPECT_FALSE(slot.IsActive()) << "another item";
    // Added without the Select helper, which would also select the coin and spoil the
    // owned-but-unselected case.
    Items().AddItem("Coin");
    run.Seconds(1);
    EXPECT_FALSE(slot.IsActive()) << "the coin owned but not selected";

    PayTheBoatman();
    EXPECT_EQ(Usage().ItemToUse.Get(), &run.Object("BoatManTorso"));
    EXPECT_FALSE(Owned("Coin"));
    EXPECT_TRUE(Man().CheckIfCoined);
}

// The boatman needs four things at once: payment, chains, the arm over the boat and the boat at
// the left bank. The test leaves one of them unmet at a time, so each refusal has a single cause,
// and then meets them all.
TEST_F(FerryTest, TheBoatmanTakesTheChainedCoffinOnlyOncePaidAndWithHisBoatAtTheLeft) {
    ChainTheCoffin();
    PullLever();
    ASSERT_TRUE(Man().CoffinOverBoat());
    run.Seconds(2);
    EXPECT_FALSE(Man().TakingCoffin()) << "not paid yet";
    EXPECT_TRUE(Shown("Coffin"));

    PullLever();  // back over the bank
    ASSERT_FALSE(Man().CoffinOverBoat());
    PayTheBoatman();
    EXPECT_FALSE(run.Get<CoffinLever>("Lever").CoffinOverBoat);
    EXPECT_FALSE(Man().TakingCoffin()) << "the arm is over the bank";

    Boat().Cross();
    PullLever();
    // The lever's flag is true here although the boat is away, so it does not mean that the coffin
    // is being taken; TakingCoffin tells that.
    EXPECT_TRUE(run.Get<CoffinLever>("Lever").CoffinOverBoat) << "the lever is told";
    EXPECT_FALSE(Man().TakingCoffin()) << "his boat is at the right bank";

    Boat().Cross();
    run.Frames(1);
    ASSERT_TRUE(Man().TakingCoffin());
    // Payment set this flag, and the start of the taking clears it, so false does not by itself
    // mean unpaid.
    EXPECT_FALSE(Man().CheckIfCoined) << "checks no more";
    run.Seconds(0.9f);
    EXPECT_TRUE(Shown("Coffin")) << "he takes it a second later";
    // The limit is in frames at 60 a second, so he has three more seconds.
    ASSERT_TRUE(run.StepUntil([&] { return !Shown("Coffin"); }, 60 * 3));
    EXPECT_TRUE(Shown("Boat Coffin"));
    EXPECT_FALSE(Shown("Chains"));
    EXPECT_TRUE(run.Get<vg::Collider2D>("Finish").Enabled());
    EXPECT_TRUE(Boat().CoffinTaken);
    EXPECT_GT(Boat().MovementDelay, 2.5f);
}

// The conditions may be met in any order: here the chains come last, and one frame is enough
// without another pull of the lever or another payment.
TEST_F(FerryTest, AnUnchainedCoffinOverTheBoatIsNotTaken) {
    PayTheBoatman();
    PullLever();
    ASSERT_TRUE(Man().CoffinOverBoat());
    run.Seconds(2);
    EXPECT_FALSE(Man().TakingCoffin());
    ChainTheCoffin();
    run.Frames(1);
    EXPECT_TRUE(Man().TakingCoffin()) << "chained later, it is taken";
}

TEST_F(FerryTest, EachCrossingSwitchesTheWaysOnAndOffTheBoat) {
    struct Ways {
        bool left, water, right;
    };
    const Ways atLeft{true, false, false}, atRight{false, true, true};
    // Checks the three edges together with the boat's side, since a crossing must change them as
    // one. The label tells which call failed, as all of them report the same lines.
    const auto expect = [&](Ways w, bool onRight, const char* when) {
        EXPECT_EQ(EdgeOn("Edge (L)"), w.left) << when;
        EXPECT_EQ(EdgeOn("EdgeWater"), w.water) << when;
        EXPECT_EQ(EdgeOn("Edge (R)"), w.right) << when;
        EXPECT_EQ(Boat().OnRight, onRight) << when;
    };
    expect(atLeft, false, "at the start");
    Boat().Use();
    expect(atRight, true, "after one crossing");
    Boat().Use();
    expect(atLeft, false, "after crossing back");

    // The next two refusals have different causes. The first falls within the 3 s delay; the
    // second comes after 3.1 s, when only the hero's absence holds the boat.
    Boat().TakeCoffin(3);
    Boat().Use();
    expect(atLeft, false, "the boat waits while the coffin is settled");
    run.Seconds(3.1f);
    Boat().Use();
    expect(atLeft, false, "laden, it leaves only with the hero aboard");
    // Cross skips the conditions that Use has just refused on, so the laden boat moves even with
    // nobody aboard.
    Boat().Cross();
    expect(atRight, true, "the boatman's own crossing still switches the ways");
}

TEST_F(FerryTest, WithTheCoffinAboardTheHeroOnTheBoatAtTheLeftWalksToTheFinish) {
    PathMover& hero = *PlayerCharacter::Find(run.World())->PathMover();
    auto& finish = run.Get<FinishScript>("Finish");
    hero.PlaceAt({-2, 0, 0});
    run.Frames(2);
    EXPECT_FALSE(Boat().LeftForTheFinish()) << "no coffin yet";

    // A zero delay leaves the hero's place as the only thing that can hold the boat. He is moved
    // to the bank before any frame runs, so the boat never sees him aboard with the coffin too
    // early.
    Boat().TakeCoffin(0);
    hero.PlaceAt({-7, 0, 0});
    run.Frames(2);
    EXPECT_FALSE(Boat().LeftForTheFinish()) << "the hero is on the bank";

    hero.PlaceAt({-2, 0, 0});
    // The tap falls together with the boat's own departure. If both made a crossing, the boat
    // would end at the left again and OnRight would be false.
    Boat().Use();  // the hero's tap on the boat he stands on
    run.Frames(2);
    ASSERT_TRUE(Boat().LeftForTheFinish());
    EXPECT_TRUE(Boat().OnRight) << "the boat pushes off with him, once";
    EXPECT_TRUE(EdgeOn("EdgeWater"));
    EXPECT_TRUE(Boat().Riding());
    EXPECT_FALSE(finish.Finished) << "not before he is over the water";
    ASSERT_TRUE(run.StepUntil([&] { return finish.Finished; }, 60 * 3)) << "after the crossing";
    EXPECT_TRUE(run.StepUntil([&] { return hero.GetTransform().Position().x > 8.5f; }, 60 * 5))
        << "he walks on to the far bank";
}

// The times add up from the drink: at 5.8 s he has not moved, at 6.2 s he is on his way, at 11.8 s
// he is still shown and at 12.4 s he is gone. That brackets both 6 s waits, so changing either one
// means changing these steps.
TEST_F(FerryTest, TheChildDrinksThenWalksToTheCoffinAndLiesDownInIt) {
    EXPECT_FALSE(Child().IsActive()) << "only with the poison bottle";
    Select("PoisonBottle");
    ASSERT_TRUE(Child().IsActive());
    const glm::vec3 start = run.Object("Sick Child").GetTransform().Position();

    Child().Use();
    EXPECT_FALSE(Owned("PoisonBottle"));
    EXPECT_FALSE(run.Get<vg::Collider2D>("Sick Child").Enabled());
    EXPECT_EQ(Usage().ItemToUse.Get(), &run.Object("Sick Child Body"));
    run.Seconds(5.8f);
    EXPECT_EQ(run.Object("Sick Child").GetTransform().Position(), start) << "still drinking";
    EXPECT_FALSE(Child().Coffins());

    run.Seconds(0.4f);
    ASSERT_TRUE(Child().Coffins()) << "moves 6 s after drinking";
    run.Seconds(1);
    EXPECT_GT(run.Object("Sick Child").GetTransform().Position().x, start.x) << "to the coffin";
    run.Seconds(4.6f);
    EXPECT_TRUE(Shown("Sick Child"));
    EXPECT_FALSE(Unlocked(Achievement::Angel));

    run.Seconds(0.6f);
    EXPECT_FALSE(Shown("Sick Child")) << "in the coffin 6 s after he set off";
    EXPECT_TRUE(run.Get<vg::Collider2D>("Coffin Lid").Enabled());
    EXPECT_TRUE(Unlocked(Achievement::Angel));
    // The check above sees only the running game; this one proves that the unlock was written to
    // the preferences as well.
    const auto saved = test::SavedProgress(run.Prefs());
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->Achievements.at(static_cast<size_t>(Achievement::Angel)));
}

}  // namespace
}  // namespace veldgrim
