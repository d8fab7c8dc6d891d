/*
 * Chooses the dungeon's caption each frame, and the lock's hint beside it, from the controller,
 * the torturer, the inventory and the use reactions. SceneTerm remembers nothing and tests from
 * the last step back to the first, so the furthest step reached wins.
 */
#include "game/scenes/dungeon/dungeon_story.hpp"

#include "engine/core/fields.hpp"
#include "game/interaction/pickups/basic_pickup_item_script.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/characters/story_caption.hpp"
#include "game/scenes/dungeon/lochy_scene_logic.hpp"
#include "game/scenes/dungeon/space_for_poison.hpp"
#include "game/scenes/dungeon/torturer_script.hpp"

namespace veldgrim {
namespace {

bool Used(const vg::Ref<BasicPickupItemScript>& reaction) {
    const BasicPickupItemScript* r = reaction.Get();
    return r && r->WasUsed;
}

}  // namespace

const char* DungeonStory::SceneTerm() const {
    const LochySceneLogic* logic = Logic.Get();
    const TorturerScript* torturer = Torturer.Get();
    const Inventory* items = Inventory::Get();
    const auto holds = [items](const char* item) { return items && items->InInventory(item); };
    if (Used(SteelBall)) return "dungeon.out";
    if (Used(Padlock)) return "dungeon.ball";
    // The keys in hand are tested before the poisoned torturer: he stays poisoned after they are
    // taken, and the caption would otherwise keep asking for them.
    if (holds(TorturerScript::kKeys)) return "dungeon.padlock";
    if (torturer && torturer->IsPoisoned) return "dungeon.keys";
    if (const auto* space = SpaceForPoison.Get(); space && space->PoisonPlaced())
        return "dungeon.drink";
    // An open crate has three answers: no poison held gives dungeon.poison, poison held with the
    // booze still there gives dungeon.booze, and poison held with the booze gone gives
    // dungeon.swap.
    if (logic && logic->IsOpen()) {
        if (!holds(SpaceForPoison::kPoison)) return "dungeon.poison";
        return torturer && torturer->BoozeThere() ? "dungeon.booze" : "dungeon.swap";
    }
    // Two tongues still give dungeon.tongues and the third turns it to dungeon.crate. Opening the
    // crate removes the tongues, so this count can only be trusted after the IsOpen test above.
    if (items && items->GetItemsQuantity(LochySceneLogic::kTongue) >= 3) return "dungeon.crate";
    return "dungeon.tongues";
}

void DungeonStory::Update() {
    if (StoryCaption* caption = Caption.Get()) caption->Show(SceneTerm());
    if (StoryCaption* hint = LockHint.Get()) {
        const Inventory* items = Inventory::Get();
        const bool readable = items && items->InInventory(LochySceneLogic::kTongue);
        hint->Show(readable ? "dungeon.lock_turn" : "dungeon.lock_empty");
    }
}

VG_COMPONENT(DungeonStory, vg::Component) {
    t.Field("Logic", &DungeonStory::Logic);
    t.Field("Torturer", &DungeonStory::Torturer);
    t.Field("SpaceForPoison", &DungeonStory::SpaceForPoison);
    t.Field("Padlock", &DungeonStory::Padlock);
    t.Field("SteelBall", &DungeonStory::SteelBall);
    t.Field("Caption", &DungeonStory::Caption);
    t.Field("LockHint", &DungeonStory::LockHint);
}

}  // namespace veldgrim
