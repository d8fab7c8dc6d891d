// The shackles on the bakehouse, with the objects they find by name: only the key opens them; the
// hero reaches for them, the key is used up, "Edge12" opens and the scene's finish is marked.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"
#include "game/flow/finish_script.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/scenes/props/shackles_script.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/hero/player_character.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

// Builds a lock and the objects it looks for on a loaded scene, then takes it through one use:
// inactive with no item or the wrong one, active once the key is selected, then Use and Open. The
// objects get their names from the constants of ShacklesScript and exist before the lock is added.
// Use changes the inventory and the way at once, while the finish follows a frame later.
const std::vector<std::string> kSceneList = {"scenes/fireplace.json", "scenes/placeholder.json"};

TEST(Shackles, OnlyTheKeyOpensThemAndTheWayAndTheFinishFollow) {
    test::PuzzleWorld run;
    run.Load(test::GameScene("fireplace.json"), kSceneList, 0);
    run.Frames(2);
    vg::World& world = run.World();
    vg::SceneObject& shackles = world.CreateObject(ShacklesScript::kShackles);
    auto* animator = shackles.AddComponent<vg::Animator>();
    animator->Controller = "Props/Gate";
    Edge* way = world.CreateObject(ShacklesScript::kWay).AddComponent<Edge>();
    // The way has to start closed, or finding it active after Use would prove nothing.
    way->IsActive = false;
    FinishScript* finish = world.CreateObject(ShacklesScript::kFinish).AddComponent<FinishScript>();
    world.CreateObject(ShacklesScript::kSound);
    auto* lock = world.CreateObject("Shackle Lock").AddComponent<ShacklesScript>();
    auto& items = run.Get<Inventory>("UI");
    ItemDefinition key;
    key.Name = ShacklesScript::kKey;
    // The icon is borrowed from the first known item, so the scene's inventory must define at
    // least one.
    key.Icon = items.ItemDefinitions.front().Icon;
    items.ItemDefinitions.push_back(key);
    run.Frames(1);

    EXPECT_FALSE(lock->IsActive()) << "no key";
    items.AddItem("Ladder");
    run.Seconds(2.5f);
    for (const ItemInstance& held : items.Items)
        held.InvInput->SetSelect(true);
    run.Frames(2);
    EXPECT_FALSE(lock->IsActive()) << "another item";
    items.AddItem(ShacklesScript::kKey);
    run.Seconds(2.5f);
    // The ladder is still held here, so the name check keeps this loop from selecting it again.
    for (const ItemInstance& held : items.Items)
        if (held.Def.Name == ShacklesScript::kKey) held.InvInput->SetSelect(true);
    run.Frames(2);
    ASSERT_TRUE(lock->IsActive());

    lock->Use();
    EXPECT_TRUE(PlayerCharacter::Find(world)->Animator()->GetBool("PickLow"));
    auto* usage = world.FindObjectsOfType<ChlopekUseItemWithAnimation>().front();
    EXPECT_EQ(usage->ItemToUse.Get(), &shackles);
    ASSERT_TRUE(usage->SoundToPlay);
    EXPECT_EQ(usage->SoundToPlay->Name(), ShacklesScript::kSound);
    EXPECT_FALSE(items.InInventory(ShacklesScript::kKey)) << "used up";
    EXPECT_TRUE(way->IsActive);
    // Checked on both sides of a single frame, which pins the finish to the step after Use.
    EXPECT_FALSE(finish->Finished);
    run.Frames(1);
    EXPECT_TRUE(finish->Finished) << "the scene's finish marked";

    // Called directly, without running the hero's animation up to it.
    lock->Open();
    EXPECT_TRUE(animator->GetBool("Open")) << "they spring open";
}

}  // namespace
}  // namespace veldgrim
