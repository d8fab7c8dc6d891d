// The skull rack and the horn of the skull shrine: each niche takes a selected skull and gives it
// back on a tap, the rack locks once every niche holds its own skull, and the horn sets the organ
// playing only when the chest has been opened and the rack is tuned.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/interaction/pickups/basic_pickup_item_script.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/puzzles/skulls/skull_slot.hpp"
#include "game/puzzles/skulls/skull_slots_container.hpp"
#include "game/puzzles/trumpet/trumpet_playable_script.hpp"
#include "game/walking/hero/player_character.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

// The shrine takes index 1, between two placeholder scenes.
const std::vector<std::string> kSceneList = {"scenes/placeholder.json", "scenes/skull_shrine.json",
                                             "scenes/placeholder.json"};

class SkullShrineTest : public ::testing::Test {
  protected:
    // Puts both skulls straight into the inventory, so each test begins with them held but neither
    // selected, and with both niches empty.
    void SetUp() override {
        run.Load(test::GameScene("skull_shrine.json"), kSceneList, 1);
        run.Frames(2);
        Inventory::Get()->AddItem("Skull2");
        Inventory::Get()->AddItem("Skull3");
        run.Frames(2);
    }

    SkullSlot& Niche(int i) { return run.Get<SkullSlot>("Skull Rack/Niche " + std::to_string(i)); }
    SkullSlotsContainer& Rack() { return run.Get<SkullSlotsContainer>("Skull Rack"); }
    TrumpetPlayableScript& Horn() { return run.Get<TrumpetPlayableScript>("Trumpet"); }
    bool Held(const std::string& item) { return Inventory::Get()->InInventory(item); }
    // Selects through the item's own inventory input. A name that is not held selects nothing and
    // reports no error, so a mistake shows only in the checks that follow.
    void Select(const std::string& item) {
        for (const ItemInstance& held : Inventory::Get()->Items)
            if (held.Def.Name == item) held.InvInput->SetSelect(true);
    }
    // The hero's shrug (or other action) asked for by the last use, before his animator takes it.
    bool HeroAsked(const std::string& trigger) {
        return PlayerCharacter::Find(run.World())->Animator()->GetBool(trigger);
    }
    // Tells what the player sees, which lags behind Occupied: the niche's state changes at once on
    // use, its picture only after a delay.
    bool Shows(int i) { return Niche(i).GetComponent<vg::SpriteRenderer>()->Enabled(); }

    test::PuzzleWorld run;
};

TEST_F(SkullShrineTest, AWrongSkullIsTakenBackAndTheRightOnesTuneAndLockTheRack) {
    Select("Skull2");
    Niche(1).Use();  // the horned niche
    EXPECT_FALSE(Held("Skull2"));
    EXPECT_TRUE(Niche(1).Occupied());
    // The value is an index into the niche's Skulls list: Skull2 is entry 0, which is wrong for
    // niche 1, so CheckMe fails although the niche is full.
    EXPECT_EQ(Niche(1).CurrentSkull(), 0);
    EXPECT_FALSE(Niche(1).CheckMe());
    EXPECT_TRUE(HeroAsked("PokeHigh"));
    EXPECT_FALSE(Shows(1)) << "the skull shows when the hero's hand reaches the niche";
    run.Seconds(0.5f);
    EXPECT_TRUE(Shows(1));
    EXPECT_EQ(Niche(1).GetComponent<vg::SpriteRenderer>()->Sprite, Niche(1).Skulls.at(0))
        << "it shows the skull put in, not the one carved";
    EXPECT_FALSE(Rack().Tuned);

    // Nothing is selected for this use; an occupied niche gives back what it holds.
    Niche(1).Use();
    EXPECT_TRUE(Held("Skull2")) << "a tap gives the skull back";
    EXPECT_FALSE(Niche(1).Occupied());
    EXPECT_EQ(Niche(1).CurrentSkull(), SkullSlot::kEmpty);
    run.Seconds(0.5f);
    EXPECT_FALSE(Shows(1));

    // Now each skull goes to its own niche, Skull3 to niche 1 and Skull2 to niche 0. The rack must
    // stay untuned until the second one is in.
    Select("Skull3");
    Niche(1).Use();
    EXPECT_FALSE(Rack().Tuned) << "one niche still empty";
    Select("Skull2");
    Niche(0).Use();
    EXPECT_TRUE(Rack().Tuned);
    for (int i : {0, 1})
        EXPECT_FALSE(Niche(i).GetComponent<vg::Collider2D>()->Enabled()) << "niche " << i;
    EXPECT_FALSE(Held("Skull2"));
    EXPECT_FALSE(Held("Skull3"));
}

TEST_F(SkullShrineTest, AnEmptyNicheWithoutASkullInHandOnlyGetsAShrug) {
    Niche(0).Use();
    EXPECT_TRUE(HeroAsked("WhatToDo"));
    EXPECT_FALSE(HeroAsked("PokeHigh"));
    EXPECT_FALSE(Niche(0).Occupied());
    EXPECT_TRUE(Held("Skull2"));
    EXPECT_TRUE(Held("Skull3"));
}

TEST_F(SkullShrineTest, ASkullPutInAndTakenOutWithinTheDelayLeavesTheNicheLookingEmpty) {
    Select("Skull3");
    Niche(1).Use();
    // Three frames are about 0.05 seconds, so the skull is taken out before its picture was due.
    // The 0.6 seconds below then outlast that delay, and a late update must not make the skull
    // appear.
    run.Frames(3);
    Niche(1).Use();
    run.Seconds(0.6f);
    EXPECT_FALSE(Shows(1));
    EXPECT_TRUE(Held("Skull3"));
}

TEST_F(SkullShrineTest, TheHornPlaysTheOrganOnlyWithTheChestOpenedAndTheRackTuned) {
    auto& organ = run.Get<vg::Animator>("Bone Organ");
    auto& chest = run.Get<BasicPickupItemScript>("Chest");
    struct Case {
        bool chestOpened, tuned, plays;
    };
    // Sets both conditions directly and tries all four combinations. The one that plays comes
    // last, because the timing checks after the loop continue from its use of the horn.
    for (const Case c : {Case{false, false, false}, Case{true, false, false},
                         Case{false, true, false}, Case{true, true, true}}) {
        chest.WasUsed = c.chestOpened;
        Rack().Tuned = c.tuned;
        // Clears a shrug left over from the round before, which would otherwise be taken for an
        // answer to this use.
        PlayerCharacter::Find(run.World())->Animator()->ResetTrigger("WhatToDo");
        Horn().Use();
        EXPECT_EQ(Horn().EverythingPrepared, c.plays) << c.chestOpened << c.tuned;
        EXPECT_EQ(HeroAsked("WhatToDo"), !c.plays) << c.chestOpened << c.tuned;
        EXPECT_EQ(HeroAsked("PickLow"), c.plays) << c.chestOpened << c.tuned;
        run.Frames(2);
    }
    EXPECT_TRUE(run.Object("PipeWorkingSound").ActiveSelf());
    // With the two frames from the loop, about 1.83 seconds have passed here and 2.13 after the
    // next wait, so the organ must start between those times.
    run.Seconds(1.8f);
    EXPECT_FALSE(organ.GetBool("Play")) << "the organ waits for the horn's note";
    run.Seconds(0.3f);
    EXPECT_TRUE(organ.GetBool("Play"));
    // The organ was already playing before this wait, so a full PlayTime more is enough to reach
    // its end.
    run.Seconds(Horn().PlayTime);
    EXPECT_FALSE(organ.GetBool("Play"));
}

}  // namespace
}  // namespace veldgrim
