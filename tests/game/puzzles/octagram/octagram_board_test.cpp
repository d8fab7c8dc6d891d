// The octagram board: symbol holes take only the selected symbol and give it back, pin holes
// toggle a plain pin, and the board hands out its reward only when exactly the right holes hold
// the right symbols, withdrawing the altar flag when a finished board is broken.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/circle_collider2d.hpp"
#include "engine/physics2d/polygon_collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/puzzles/octagram/octagram_controller.hpp"
#include "game/puzzles/octagram/octagram_hole.hpp"
#include "game/puzzles/pentagram/skull_deactivator.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

// Drives the holes through Use and the inventory directly, with no taps on the screen; the altar's
// animator bool stands for the reward.
class OctagramBoardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load(test::PuzzleFixture("ritual_boards.json"));
        run.Frames(2);
    }
    Inventory& Items() { return *Inventory::Get(); }
    OctagramHole& Hole(int i) { return run.Get<OctagramHole>("Board/Hole" + std::to_string(i)); }
    OctagramController& Board() { return run.Get<OctagramController>("Board"); }
    bool AltarReady() { return run.Get<vg::Animator>("PoisonAltar").GetBool("PentagramTwoReady"); }
    void Give(const std::string& item) {
        Items().AddItem(item);
        run.Seconds(1);
    }
    // An item that is not in the bar is passed over silently, so it must be given first.
    void Select(const std::string& item) {
        for (ItemInstance& held : Items().Items)
            if (held.Def.Name == item) held.InvInput->SelectItem();
        run.Frames(1);
    }
    // Uses the hole and lets its click cooldown run out.
    void Use(int hole) {
        Hole(hole).Use();
        run.Seconds(0.2f);
    }
    // Places a symbol: gives it, selects it, uses the hole.
    void Place(int hole, int symbol) {
        // The hole must be empty beforehand, since using a filled one hands its symbol back
        // instead of taking the new one.
        const std::string item = "Symbol" + std::to_string(symbol);
        Give(item);
        Select(item);
        Use(hole);
    }

    test::PuzzleWorld run;
};

TEST_F(OctagramBoardTest, OnlyTheSelectedSymbolGoesInAndComesBackOnTheNextTap) {
    Give("Symbol0");
    Give("Symbol2");
    Use(0);
    EXPECT_FALSE(Hole(0).Pinned) << "nothing selected: the empty hole takes nothing";

    Select("Symbol2");
    Use(0);
    ASSERT_TRUE(Hole(0).Pinned);
    // The definition is the symbol's number as text, and the same number picks the sprite from the
    // board's Pins.
    EXPECT_EQ(Hole(0).MyCurrentDefinition, "2");
    EXPECT_FALSE(Items().InInventory("Symbol2"));
    EXPECT_TRUE(Items().InInventory("Symbol0")) << "the other symbol stays in the bar";
    const vg::SpriteRenderer* picture = Hole(0).MyPinRenderer.Get();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->Enabled());
    EXPECT_EQ(picture->Sprite, Board().Pins[2]);
    EXPECT_NE(dynamic_cast<vg::PolygonCollider2D*>(Hole(0).Area()), nullptr)
        << "a filled hole is clicked on its symbol's outline";

    // Symbol2 left the bar when it was placed, so nothing needs selecting to take it out.
    Use(0);
    EXPECT_FALSE(Hole(0).Pinned);
    EXPECT_FALSE(picture->Enabled());
    EXPECT_TRUE(Items().InInventory("Symbol2")) << "the symbol comes back";
    // The hole changes its collider with its state, outline when filled and circle when empty, so
    // Area has to be asked again after each use rather than kept.
    auto* circle = dynamic_cast<vg::CircleCollider2D*>(Hole(0).Area());
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->Radius, 0.225f);
}

TEST_F(OctagramBoardTest, ASecondTapWithinTheCooldownIsIgnored) {
    Give("Symbol1");
    Select("Symbol1");
    Hole(0).Use();
    // A single frame is far shorter than the cooldown, which the 0.2 seconds below outlast.
    run.Frames(1);
    Hole(0).Use();
    EXPECT_TRUE(Hole(0).Pinned) << "the quick second tap must not take the symbol out again";
    run.Seconds(0.2f);
    Hole(0).Use();
    EXPECT_FALSE(Hole(0).Pinned);
}

TEST_F(OctagramBoardTest, PinHolesToggleAPlainPin) {
    Use(3);
    EXPECT_FALSE(Hole(3).Pinned) << "no pin in the bar";
    Give("Pin");
    // Unlike a symbol, the pin is never selected here: having it in the bar is enough.
    Use(3);
    EXPECT_TRUE(Hole(3).Pinned);
    EXPECT_TRUE(run.Get<vg::Animator>("Board/Hole3").GetBool("Vis"));
    EXPECT_FALSE(Items().InInventory("Pin"));
    Use(3);
    EXPECT_FALSE(Hole(3).Pinned);
    EXPECT_TRUE(Items().InInventory("Pin"));
}

TEST_F(OctagramBoardTest, TheRewardNeedsExactlyTheRightSymbols) {
    struct Case {
        const char* name;
        int first;   // symbol in hole 0 (needs 1), -1 for none
        int second;  // symbol in hole 1 (needs 0)
        int extra;   // symbol in hole 2 (must stay empty)
        // When false, a symbol in a hole that should stay empty does not hold back the reward, as
        // the last case shows.
        bool checkWrongPins;
        bool ready;
    };
    for (const Case& c :
         {Case{"right symbols", 1, 0, -1, true, true}, Case{"swapped", 0, 1, -1, true, false},
          Case{"one missing", 1, -1, -1, true, false},
          Case{"a symbol too many", 1, 0, 2, true, false},
          Case{"a symbol too many, not checked", 1, 0, 2, false, true}}) {
        SCOPED_TRACE(c.name);
        // Readiness and placed symbols would carry over from the case before, so each one gets a
        // freshly loaded board.
        SetUp();
        Board().CheckWrongPins = c.checkWrongPins;
        // The extra symbol goes in first because Ready stays true once reached: placed last, it
        // would come after holes 0 and 1 had already earned the reward, and the case would prove
        // nothing.
        if (c.extra >= 0) Place(2, c.extra);
        if (c.second >= 0) Place(1, c.second);
        if (c.first >= 0) Place(0, c.first);
        EXPECT_EQ(Board().Ready(), c.ready);
        EXPECT_EQ(AltarReady(), c.ready);
    }
}

TEST_F(OctagramBoardTest, BreakingAFinishedBoardWithdrawsTheFlagAndRestoringRewardsAgain) {
    // Set before any symbol is placed, as the reward that fades the skull runs on the use that
    // completes the board.
    Board().DeactivatesObjects = true;
    Board().ObjToDeactivate.Reset(&run.Object("Skull"));
    // Hole 1 wants symbol 0 and hole 0 wants symbol 1, so the second placement finishes the board.
    Place(1, 0);
    Place(0, 1);
    ASSERT_TRUE(AltarReady());
    EXPECT_TRUE(run.Get<SkullDeactivator>("Skull").Fading()) << "the skull fades away";

    Use(0);  // the symbol comes out
    EXPECT_FALSE(AltarReady());
    // Ready therefore tells that the board was once finished, not that it is whole now; the
    // altar's bool tells the latter.
    EXPECT_TRUE(Board().Ready()) << "only the bool is withdrawn";

    // Starts from a known false, so the true below can only come from the board setting it again.
    run.Get<vg::Animator>("PoisonAltar").SetBool("PentagramTwoReady", false);
    // The symbol came back to the bar when it was taken out, so it is selected again without being
    // given.
    Select("Symbol1");
    Use(0);
    EXPECT_TRUE(AltarReady()) << "the reward runs again";
}

}  // namespace
}  // namespace veldgrim
