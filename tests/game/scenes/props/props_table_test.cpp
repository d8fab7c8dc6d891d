// The props that are plain data over the shared moves, by kind: what they need selected, the
// hero's trigger, the sound, and what they do to the inventory and the walking graph. Run on the
// bakehouse, which has the hero, the inventory, the named sounds and a closed way to open.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/scenes/props/prop_gather.hpp"
#include "game/scenes/props/prop_take.hpp"
#include "game/scenes/props/prop_use.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/hero/player_character.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"
#include "tests/game/scenes/props/props_table.hpp"

namespace veldgrim {
namespace test {

// Drives each table row through one of two shared bodies: a single use or take, and a gathering of
// several items. Each row starts on its own freshly loaded scene from PropsWorld, and both bodies
// keep one order: make the item names known, build the prop, add items and let time run, select,
// check IsActive, call Use, then run time again up to the hero's key frame. Between those steps
// they read the hero's trigger, the pending sound and the closed way. A last test leaves the props
// aside and samples what the hero's renderer shows for each trigger.
TEST_P(PropsTableTest, ActsOnlyWithItsItemAndFiresItsTriggerSoundAndInventoryChange) {
    const PropCase& c = GetParam();
    // Know skips empty names, so a row's "" can be passed as it is. The type is in the list
    // because a take ends up in the inventory under its own object's name, and "Decoy" is the
    // wrong item selected first.
    Know({c.type, c.needs, c.gives, "Decoy"});
    // The scene's own sound object is used when there is one; otherwise an empty object of that
    // name is enough for the name check on SoundToPlay.
    if (!run.World().Find(c.sound)) run.World().CreateObject(c.sound);
    auto* reaction =
        Prop(c.type, c.needs.empty() ? std::vector<std::string>{} : std::vector{c.needs});
    ASSERT_NE(reaction, nullptr) << c.type << " is registered as a use reaction";
    vg::SceneObject& prop = reaction->Object();
    // Whatever is not a PropUse counts as a take. Prop hands the closed way to a PropUse only,
    // which is why the two branches at the end expect opposite states of it.
    const bool take = dynamic_cast<PropUse*>(reaction) == nullptr;

    if (!c.needs.empty()) {
        EXPECT_FALSE(reaction->IsActive()) << "nothing selected";
        Items().AddItem(c.needs);
        Items().AddItem("Decoy");
        run.Seconds(2.5f);
        Select("Decoy");
        EXPECT_FALSE(reaction->IsActive()) << "another item selected";
        // Select never clears another item's selection, so nothing here has called
        // SetSelect(false) on the decoy; the prop must become active all the same.
        Select(c.needs);
    }
    ASSERT_TRUE(reaction->IsActive());

    // Checking the parameter first makes a misspelt trigger in a row fail under its own name, not
    // as a trigger that did not fire.
    ASSERT_TRUE(Hero().HasParameter(c.trigger)) << c.trigger;
    reaction->Use();
    // No frame runs between Use and the checks down to the take branch, so they see what Use did
    // by itself, before the animation has moved.
    EXPECT_TRUE(Hero().GetBool(c.trigger)) << "fired " << c.trigger;
    EXPECT_EQ(Usage().ItemToUse.Get(), &prop);
    ASSERT_TRUE(Usage().SoundToPlay);
    EXPECT_EQ(Usage().SoundToPlay->Name(), c.sound);
    if (!c.needs.empty()) {
        // For NetScript keeps is true, so the Knife must still be held; for LeavesToPut it is
        // false, so the Leaves must be gone.
        EXPECT_EQ(Items().InInventory(c.needs), c.keeps) << (c.keeps ? "kept" : "used up");
        EXPECT_TRUE(Shows(*reaction, c.needs)) << "shows on the prop";
    }
    if (!c.gives.empty()) EXPECT_TRUE(Items().InInventory(c.gives)) << "given at once";
    if (take) {
        EXPECT_EQ(Usage().ItemToTake.Get(), &prop);
        run.Seconds(2);
        // Only now, after two seconds, is the taken thing expected in the inventory, unlike a
        // row's gives, which had to be there right after Use.
        EXPECT_TRUE(Items().InInventory(prop.Name())) << "taken at the key frame";
        EXPECT_FALSE(prop.ActiveSelf());
        EXPECT_FALSE(Closed().IsActive);
    } else {
        EXPECT_TRUE(Closed().IsActive) << "its way opened";
        run.Seconds(2);
        // An emptied SoundToPlay is the evidence that the sound was played; no audio is examined.
        EXPECT_FALSE(Usage().SoundToPlay) << "its sound played at the hero's key frame";
    }
}

// A row that stops early keeps the defaults, ItemPickUpSound and keeps = false; a row that sets
// keeps must spell out its sound as well, since it comes later in the struct. The type becomes the
// test's name, so it must be unique within this list and hold only letters, digits and
// underscores. The Props prefix separates these from the Water rows of the same suite.
INSTANTIATE_TEST_SUITE_P(
    Props, PropsTableTest,
    ::testing::Values(
        PropCase{"BranchesScript", "", "PickLow", ""},
        PropCase{"LadderScript1", "", "LadderPick", ""},
        PropCase{"BucketScript", "", "PickMed", ""}, PropCase{"RamrodScript", "", "PickMed", ""},
        PropCase{"ShovelInAHutScript", "", "TakeItem", ""},
        PropCase{"Knife1Script", "", "PickLow", ""}, PropCase{"Knife2Script", "", "PickMed", ""},
        PropCase{"KnifeinEyeScript", "", "PickMed", ""}, PropCase{"Leaf", "", "PickLow", ""},
        PropCase{"Twig", "", "PickLow", ""}, PropCase{"TwigScript", "", "PickMed", ""},
        PropCase{"BrushScript", "", "PickMed", ""}, PropCase{"RopeScript", "", "PickHigh", ""},
        PropCase{"HalberdScript", "", "PickMed", ""},
        PropCase{"ChestWithKnifeScript", "", "PickLow", ""},
        PropCase{"ChestNailsScript", "", "PickLow", ""},
        PropCase{"SwordScript", "", "PickHigh", ""}, PropCase{"CloudThrower", "", "PickLow", ""},
        PropCase{"BasketRopeScript", "", "PickMed", ""},
        PropCase{"SecondBasketScript", "", "AppearBasket", ""},
        PropCase{"BagOfSeedsScript", "", "PickLow", ""}, PropCase{"BonesScript", "", "PickLow", ""},
        PropCase{"GoldScript", "", "PickLow", ""}, PropCase{"ChainsForCoffin", "", "PickLow", ""},
        PropCase{"BookNotThereYetScript", "", "PickHigh", ""},
        PropCase{"DiamondScript", "", "PickMed", ""},
        PropCase{"LeavesToPut", "Leaves", "PokeLow", ""},
        PropCase{"LeverToPutScript", "LeverHandle", "PokeMed", ""},
        PropCase{"SmallCageScript", "Key", "PokeMed", ""},
        PropCase{"StickSlotScript", "BugStick", "PokeHigh", ""},
        PropCase{"WaterInteraction", "Bucket With Rope", "GetWater", "Bucket of Water"},
        PropCase{"BoilingKettle", "Leaf", "PokeMed", "Slime"},
        PropCase{"ClimbBoneScript", "SharpBone", "ClimbInsertBone", ""},
        PropCase{"LadderScript2", "Ladder", "LadderPut", ""},
        PropCase{"FlourMakerScript", "PlantedPlants", "MakeFlour", "Flour"},
        PropCase{"WellScript", "Bucket With Rope", "GetWater", "WaterBucket"},
        PropCase{"GatesChain", "SteelBall", "PokeMed", ""},
        PropCase{"FirstBone", "Bone", "ClimbInsertBone", ""},
        PropCase{"ClimbingScript", "", "PushHigh", ""},
        PropCase{"PlantScript", "WaterBucket", "PourWater", ""},
        PropCase{"LeverScript", "", "PushMed", "", "LeverSound"},
        PropCase{"LeverScript2", "", "PushHigh", "", "LeverSound"},
        PropCase{"SwitchParts", "", "PushLow", "", "ClickSound"},
        PropCase{"NetScript", "Knife", "Cut", "", "CutRopeSound", true},
        PropCase{"CaseScript", "Key", "PokeMed", "", "LockerSound"},
        PropCase{"BookScript", "", "PickHigh", ""},
        PropCase{"RockyLidScript", "", "PushLow", "", "MechanismSound"},
        PropCase{"ChainWaterUpScript", "", "PushHigh", "", "ChainSound"},
        PropCase{"RowingScript", "Oar", "PushMed", "", "BoatSound", true},
        PropCase{"CuttingScript", "Knife", "Cut", "", "CutRopeSound", true},
        PropCase{"TriggerAnimContraption", "", "PushMed", ""},
        PropCase{"PutFireOutScript", "Bucket of Water", "PourWater", "", "FireHissSound"}),
    [](const auto& info) { return info.param.type; });

// Each item fits while it is missing (and next, for the ordered ones), is taken and shows on the
// prop; only the last one opens the way and gives the result, and then nothing more fits.
TEST_P(PropsGatherTest, TakesEachItemOnceAndCompletesWithTheLast) {
    const GatherCase& c = GetParam();
    std::vector<std::string> known = c.items;
    known.push_back(c.gives);
    Know(known);
    // The cast inside Prop yields null for a component that is not a PropGather, so the assertion
    // also catches a type registered as another kind of reaction.
    auto* prop = Prop<PropGather>(c.type, c.items);
    ASSERT_NE(prop, nullptr) << c.type << " gathers";
    EXPECT_EQ(prop->InOrder, c.inOrder);
    auto sorted = [](std::vector<std::string> items) {
        std::sort(items.begin(), items.end());
        return items;
    };
    // Order counts only for the ordered props. For the others both sides are sorted copies, so
    // Knife3, Knife1, Knife2 matches the same three in any order.
    EXPECT_EQ(c.inOrder ? prop->Items : sorted(prop->Items), c.inOrder ? c.items : sorted(c.items));
    // Everything is in the inventory from the start, so from here on selection decides what fits,
    // not possession.
    for (const std::string& item : c.items)
        Items().AddItem(item);
    run.Seconds(2.5f);
    if (c.inOrder) {
        // For BigKettleScript this selects Flint while Wood is still missing, which must leave the
        // prop inactive. The check needs at least two items in an ordered row, or the last would
        // also be the first.
        Select(c.items.back());
        EXPECT_FALSE(prop->IsActive()) << "not before " << c.items.front();
    }
    for (size_t i = 0; i < c.items.size(); ++i) {
        SCOPED_TRACE(c.items[i]);
        EXPECT_FALSE(Closed().IsActive) << "open before the last item";
        Select(c.items[i]);
        ASSERT_TRUE(prop->IsActive());
        prop->Use();
        EXPECT_TRUE(Hero().GetBool(c.trigger));
        EXPECT_FALSE(Items().InInventory(c.items[i])) << "taken";
        EXPECT_TRUE(prop->IsIn(c.items[i]));
        // ChiselStone gives SharpBone: after Knife, last is false and the Knife must show; after
        // Bone, last is true and gives is set, so the Bone must not show. With an empty gives the
        // last item stays visible like the others.
        const bool last = i + 1 == c.items.size();
        EXPECT_EQ(Shows(*prop, c.items[i]), !last || c.gives.empty())
            << "shows on the prop until the result is handed over";
        // Time runs out the hero's action before the next pass, so each item's Use starts with no
        // sound pending from the one before.
        run.Seconds(2.5f);
        EXPECT_FALSE(Usage().SoundToPlay) << "its sound played at the hero's key frame";
    }
    EXPECT_TRUE(prop->AllIn());
    EXPECT_TRUE(Closed().IsActive);
    if (!c.gives.empty()) {
        EXPECT_TRUE(Items().InInventory(c.gives));
        // Handing over the result has to hide the earlier items' pictures too, not just the last
        // one's.
        for (const std::string& item : c.items)
            EXPECT_FALSE(Shows(*prop, item)) << item;
    }
    // The first item was used up in the loop, so it is added anew; a finished prop must refuse it
    // even when it is held and selected.
    Items().AddItem(c.items.front());
    run.Seconds(2.5f);
    Select(c.items.front());
    EXPECT_FALSE(prop->IsActive()) << "nothing more goes in";
}

INSTANTIATE_TEST_SUITE_P(
    Props, PropsGatherTest,
    ::testing::Values(
        GatherCase{"BigKettleScript", {"Wood", "Flint"}, true, "PokeLow", ""},
        GatherCase{"ChiselStone", {"Knife", "Bone"}, false, "PokeMed", "SharpBone"},
        GatherCase{"DryFieldScript", {"BagOfSeeds", "WaterBucket"}, true, "PourWater", ""},
        GatherCase{"MakeKnifeScript", {"Knife3", "Knife1", "Knife2"}, false, "MakeKnife", "Knife"},
        GatherCase{"StainScript", {"Bucket of Water", "Broom"}, false, "BrushStuff", ""},
        GatherCase{"GiveCoins", {"CoinFennick", "CoinChild"}, false, "DropCoin", ""},
        GatherCase{"PoisonAltar", {"BugDead", "Fruit6", "Fruit4"}, false, "PokeMed", ""}),
    [](const auto& info) { return info.param.type; });

// Every action trigger of the props exists on the hero and plays an animation of its own: the
// pictures, tint and lean it runs through differ from every other's.
TEST(HeroPropActions, EveryTriggerPlaysItsOwnVisibleAnimation) {
    PuzzleWorld run;
    run.Load(test::GameScene("fireplace.json"), kSceneList, 1);
    run.Frames(2);
    vg::Animator& hero = *PlayerCharacter::Find(run.World())->Animator();
    auto& body = *hero.GetComponent<vg::SpriteRenderer>();
    const std::vector<std::string> triggers = {
        "PokeLow",   "KnockBasket", "PumpCannon",  "ClimbInsertBone", "Dig",        "PickWater",
        "PourWater", "LadderPick",  "LadderPut",   "LoadBalls1",      "LoadBalls2", "LoadBalls3",
        "TakeItem",  "GrabDrag",    "ReadyUp",     "DropCoin",        "UseHammer",  "Throw",
        "Cut",       "MakeKnife",   "MakeFlour",   "GetWater",        "BrushStuff", "ImpaleRat",
        "InLove",    "Shoot",       "AppearBasket"};
    // One string per trigger, describing its whole run. A failed insert means an earlier trigger
    // gave the same string, and the message names the later of the two.
    std::set<std::string> looks;
    for (const std::string& trigger : triggers) {
        ASSERT_TRUE(hero.HasParameter(trigger)) << trigger;
        run.Seconds(2.5f);  // back to idle
        hero.SetTrigger(trigger);
        std::string look;
        // The frame is run before it is sampled, and samples are taken at 0, 6, 12 and so on to
        // 54, ten for each trigger. The state's name is checked after the second frame, when the
        // animator must have entered the state named like the trigger.
        for (int frame = 0; frame < 60; ++frame) {
            run.Frame();
            if (frame == 1) EXPECT_TRUE(hero.GetCurrentState().IsName(trigger)) << trigger;
            if (frame % 6) continue;
            const glm::vec4 tint = body.Color;
            // Values are cut to whole steps so that tiny differences do not count as another look:
            // blue of 0.84 and 0.87 both become 8, and the lean is kept in whole degrees. Only the
            // blue channel stands for the tint.
            look += (body.Sprite ? body.Sprite->Name() : "-") + "/" +
                    std::to_string(static_cast<int>(tint.b * 10)) + "/" +
                    std::to_string(static_cast<int>(body.GetTransform().LocalEulerAngles().z)) +
                    " ";
        }
        EXPECT_TRUE(looks.insert(look).second) << trigger << " looks like another action";
    }
}

}  // namespace test
}  // namespace veldgrim
