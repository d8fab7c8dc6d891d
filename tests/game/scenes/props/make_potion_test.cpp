// The altar built beside the hero of the bakehouse: ingredients laid on show a second later, the
// three basic ones with the chalice in place brew the potion and close the altar, and the hero's
// blood makes the chalice he may take the true one only when the herb went in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/interaction/pickups/true_ending_check.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/scenes/props/make_potion.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

using test::PuzzleWorld;

// Builds an altar by hand in a loaded scene and drives it the way play would, then reads back
// which sprites and areas are enabled. The altar's references are wired before the frame that ends
// the set-up, so it first runs with them in place. Each ingredient takes the same path: into the
// inventory, selected, used at the altar and gone from the inventory. Since sprites follow with a
// delay, the tests let scene time pass before they look.
class MakePotionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load(test::GameScene("fireplace.json"), {"scenes/fireplace.json"}, 0);
        run.Frames(2);
        vg::World& world = run.World();
        // Held by value, because adding definitions below may move the list's elements.
        const vg::SpritePtr icon = Items().ItemDefinitions.front().Icon;
        for (const char* name : {"Fruit4", "Fruit6", "BugDead", "Artemisia"}) {
            ItemDefinition definition;
            definition.Name = name;
            definition.Icon = icon;
            Items().ItemDefinitions.push_back(definition);
        }
        vg::SceneObject& altar = world.CreateObject("Altar");
        ownArea = altar.AddComponent<vg::BoxCollider2D>();
        potion = altar.AddComponent<MakePotion>();
        potion->Fruit1.Reset(Shown("Fruit1"));
        potion->Fruit2.Reset(Shown("Fruit2"));
        potion->Bug.Reset(Shown("Bug"));
        potion->Artemisia.Reset(Shown("Artemisia"));
        potion->Chalice.Reset(Shown("Chalice"));
        trueArea = world.CreateObject("True Chalice").AddComponent<vg::BoxCollider2D>();
        fakeArea = world.CreateObject("Fake Chalice").AddComponent<vg::BoxCollider2D>();
        potion->TrueChaliceArea.Reset(trueArea);
        potion->FakeChaliceArea.Reset(fakeArea);
        check = world.CreateObject("Check").AddComponent<CheckPickupsAndGiveArtemisia>();
        potion->CheckPickups.Reset(check);
        run.Frames(1);
    }
    // A sprite of the altar, hidden until its ingredient is laid on.
    vg::SpriteRenderer* Shown(const std::string& name) {
        auto* sprite = run.World().CreateObject(name).AddComponent<vg::SpriteRenderer>();
        sprite->SetEnabled(false);
        return sprite;
    }
    Inventory& Items() { return run.Get<Inventory>("UI"); }
    // The assertion inside ends just this helper when it fails, not the test that called it.
    void LayOn(const std::string& item) {
        Items().AddItem(item);
        run.Seconds(2.5f);
        for (const ItemInstance& held : Items().Items)
            if (held.Def.Name == item) held.InvInput->SetSelect(true);
        // The altar reads the selection on its own frames, so IsActive is asked after these and
        // not straight after selecting.
        run.Frames(2);
        ASSERT_TRUE(potion->IsActive()) << item;
        potion->Use();
        EXPECT_FALSE(Items().InInventory(item)) << item << " laid on";
    }

    PuzzleWorld run;
    MakePotion* potion = nullptr;
    vg::BoxCollider2D* ownArea = nullptr;
    vg::BoxCollider2D* trueArea = nullptr;
    vg::BoxCollider2D* fakeArea = nullptr;
    CheckPickupsAndGiveArtemisia* check = nullptr;
};

TEST_F(MakePotionTest, IngredientsShowASecondLaterAndTheBasicThreeWithTheChaliceBrewIt) {
    EXPECT_FALSE(potion->IsActive()) << "nothing selected";
    LayOn("Fruit4");
    // The waits sit on both sides of the one-second delay: 0.8 s is too early, and 0.8 + 0.4 = 1.2
    // s is past it.
    run.Seconds(0.8f);
    EXPECT_FALSE(potion->Fruit1->Enabled()) << "not yet";
    run.Seconds(0.4f);
    EXPECT_TRUE(potion->Fruit1->Enabled());
    EXPECT_FALSE(potion->Fruit2->Enabled());

    LayOn("Fruit6");
    // No wait is needed for the second fruit, as this call lets 2.5 s pass before the bug is used.
    // The bug alone still needs the 1.2 s below.
    LayOn("BugDead");
    run.Seconds(1.2f);
    EXPECT_TRUE(potion->BasicPotionIngredients());
    EXPECT_TRUE(ownArea->Enabled()) << "no chalice yet";

    potion->Chalice->SetEnabled(true);
    run.Frames(2);
    EXPECT_TRUE(potion->ChaliceInPlace);
    EXPECT_FALSE(ownArea->Enabled()) << "brewed: the altar takes nothing more";
    EXPECT_FALSE(trueArea->Enabled());
    EXPECT_FALSE(fakeArea->Enabled());
    // Taking the chalice away again must not undo the brewing.
    potion->Chalice->SetEnabled(false);
    run.Frames(2);
    EXPECT_TRUE(potion->ChaliceInPlace) << "latched";
}

TEST_F(MakePotionTest, BloodOpensTheTrueChaliceOnlyWithTheHerbIn) {
    potion->IBleed();
    EXPECT_TRUE(fakeArea->Enabled());
    EXPECT_TRUE(ownArea->Enabled());
    EXPECT_FALSE(check->TrueEndingChosen());

    // Put off by hand, so that finding it on at the end can be credited to the second bleeding.
    trueArea->SetEnabled(false);
    LayOn("Artemisia");
    run.Seconds(1.2f);
    ASSERT_TRUE(potion->Artemisia->Enabled());
    // The first bleeding had opened this area, so finding it off shows that the herb's potion
    // closed it.
    EXPECT_FALSE(fakeArea->Enabled()) << "the strong potion closes both chalices";
    potion->IBleed();
    EXPECT_TRUE(trueArea->Enabled());
    EXPECT_FALSE(ownArea->Enabled());
    EXPECT_TRUE(check->TrueEndingChosen());
}

}  // namespace
}  // namespace veldgrim
