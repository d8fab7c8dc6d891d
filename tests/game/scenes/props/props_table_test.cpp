// The props that are plain data over the shared moves, by kind: what they need selected, the
// hero's trigger, the sound, and what they do to the inventory and the walking graph. Run on the
// bakehouse, which has the hero, the inventory, the named sounds and a closed way to open.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/scenes/props/prop_take.hpp"
#include "game/scenes/props/prop_use.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/hero/player_character.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

using test::PuzzleWorld;

const std::vector<std::string> kSceneList = {"scenes/placeholder.json", "scenes/fireplace.json",
                                             "scenes/placeholder.json"};

struct PropCase {
    std::string type;     // the registered component
    std::string needs;    // selected for it to act; "" for the takes
    std::string trigger;  // fired on the hero
    std::string gives;    // in the inventory afterwards ("" for none; a take gives itself)
};

void PrintTo(const PropCase& c, std::ostream* out) { *out << c.type; }

class PropsTableTest : public ::testing::TestWithParam<PropCase> {
  protected:
    void SetUp() override {
        run.Load(test::GameScene("fireplace.json"), kSceneList, 1);
        run.Frames(2);
    }
    Inventory& Items() { return run.Get<Inventory>("UI"); }
    void Select(const std::string& item) {
        for (const ItemInstance& held : Items().Items)
            if (held.Def.Name == item) held.InvInput->SetSelect(true);
        run.Frames(2);
    }
    PuzzleWorld run;
};

TEST_P(PropsTableTest, ActsOnlyWithItsItemAndFiresItsTriggerSoundAndInventoryChange) {
    const PropCase& c = GetParam();
    // Items this table brings into the bakehouse, with the icon of one it knows.
    const vg::SpritePtr icon = Items().ItemDefinitions.front().Icon;
    for (const std::string& name : {c.type, c.needs, c.gives, std::string("Decoy")})
        if (!name.empty()) {
            ItemDefinition definition;
            definition.Name = name;
            definition.Icon = icon;
            Items().ItemDefinitions.push_back(definition);
        }
    vg::SceneObject& prop = run.World().CreateObject(c.type);
    auto* reaction = dynamic_cast<UsableItem*>(prop.AddComponent(c.type));
    ASSERT_NE(reaction, nullptr) << c.type << " is registered as a use reaction";
    run.Frames(1);
    Edge& closed = run.Get<Edge>("edge.Ladder Bridge");
    if (auto* use = dynamic_cast<PropUse*>(reaction)) use->WayToOpen.Reset(&closed);

    if (!c.needs.empty()) {
        EXPECT_FALSE(reaction->IsActive()) << "nothing selected";
        Items().AddItem(c.needs);
        Items().AddItem("Decoy");
        run.Seconds(2.5f);
        Select("Decoy");
        EXPECT_FALSE(reaction->IsActive()) << "another item selected";
        Select(c.needs);
    }
    ASSERT_TRUE(reaction->IsActive());

    vg::Animator& hero = *PlayerCharacter::Find(run.World())->Animator();
    ASSERT_TRUE(hero.HasParameter(c.trigger)) << c.trigger;
    reaction->Use();
    EXPECT_TRUE(hero.GetBool(c.trigger)) << "fired " << c.trigger;
    auto* usage = run.World().FindObjectsOfType<ChlopekUseItemWithAnimation>().front();
    EXPECT_EQ(usage->ItemToUse.Get(), &prop);
    ASSERT_TRUE(usage->SoundToPlay);
    EXPECT_EQ(usage->SoundToPlay->Name(), "ItemPickUpSound");
    if (!c.needs.empty()) EXPECT_FALSE(Items().InInventory(c.needs)) << "used up";
    if (!c.gives.empty()) EXPECT_TRUE(Items().InInventory(c.gives)) << "given at once";
    if (c.needs.empty()) {
        EXPECT_EQ(usage->ItemToTake.Get(), &prop);
        run.Seconds(2);
        EXPECT_TRUE(Items().InInventory(prop.Name())) << "taken at the key frame";
        EXPECT_FALSE(prop.ActiveSelf());
        EXPECT_FALSE(closed.IsActive);
    } else {
        EXPECT_TRUE(closed.IsActive) << "its way opened";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Props, PropsTableTest,
    ::testing::Values(PropCase{"BranchesScript", "", "PickLow", ""},
                      PropCase{"LadderScript1", "", "LadderPick", ""},
                      PropCase{"BucketScript", "", "PickMed", ""},
                      PropCase{"RamrodScript", "", "PickMed", ""},
                      PropCase{"ShovelInAHutScript", "", "TakeItem", ""},
                      PropCase{"LeavesToPut", "Leaves", "PutLow", ""},
                      PropCase{"LeverToPutScript", "LeverHandle", "PutMed", ""},
                      PropCase{"SmallCageScript", "Key", "PokeMed", ""},
                      PropCase{"StickSlotScript", "BugStick", "PokeHigh", ""},
                      PropCase{"WaterInteraction", "Bucket With Rope", "GetWater",
                               "Bucket of Water"},
                      PropCase{"BoilingKettle", "Leaf", "PutMed", "Slime"},
                      PropCase{"ClimbBoneScript", "SharpBone", "ClimbInsertBone", ""},
                      PropCase{"LadderScript2", "Ladder", "LadderPut", ""}),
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
    std::set<std::string> looks;
    for (const std::string& trigger : triggers) {
        ASSERT_TRUE(hero.HasParameter(trigger)) << trigger;
        run.Seconds(2.5f);  // back to idle
        hero.SetTrigger(trigger);
        std::string look;
        for (int frame = 0; frame < 60; ++frame) {
            run.Frame();
            if (frame == 1) EXPECT_TRUE(hero.GetCurrentState().IsName(trigger)) << trigger;
            if (frame % 6) continue;
            const glm::vec4 tint = body.Color;
            look += (body.Sprite ? body.Sprite->Name() : "-") + "/" +
                    std::to_string(static_cast<int>(tint.b * 10)) + "/" +
                    std::to_string(static_cast<int>(body.GetTransform().LocalEulerAngles().z)) +
                    " ";
        }
        EXPECT_TRUE(looks.insert(look).second) << trigger << " looks like another action";
    }
}

}  // namespace
}  // namespace veldgrim
