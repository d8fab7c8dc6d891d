#include "game/scenes/river_props.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/core/helpers/component_extensions.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/inventory/inventory.hpp"
#include "game/puzzles/scene_sound.hpp"
#include "game/scenes/dryfowanie_scene_logic.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/hero/player_character.hpp"

namespace veldgrim {

namespace {
void SwitchOff(vg::SceneObject& object) {
    if (auto* area = object.GetComponent<vg::Collider2D>()) area->SetEnabled(false);
    if (auto* clickable = object.GetComponent<ClickableItem>()) clickable->IsActive = false;
}
}  // namespace

void RiverItemPickup::Use() {
    UsableItem::Use();
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) usage->ItemToUse.Reset(&Object());
    FireHeroTrigger(animtype);
    if (Inventory* inventory = Inventory::Get())
        for (const std::string& item : ItemsToGet)
            inventory->AddItem(item);
    PlaySceneSound(GetWorld(), SoundToPlay);
    SwitchOff(Object());
    ItemsToGet.clear();
    Object().SetActive(false);  // taken
}

bool RaftBuildingSpot::IsActive() const {
    const Inventory* inventory = Inventory::Get();
    return UsableItem::IsActive() && inventory && inventory->InInventory("Hammer");
}

void RaftBuildingSpot::Use() {
    UsableItem::Use();
    const DryfowanieSceneLogic* logic = DryfowanieSceneLogic::Instance.Get();
    Inventory* inventory = Inventory::Get();
    if (!logic || !logic->IsRaftReadyForConstruct || !inventory ||
        !inventory->InInventory("Hammer"))
        return;
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) usage->ItemToUse.Reset(&Object());
    FireHeroTrigger("UseHammer");
    vg::World& world = GetWorld();
    ComponentExtensions::Invoke(
        *this, [&world] { PlaySceneSound(world, "HammerTheNailsSound"); }, kHammerSoundDelay);
    inventory->RemoveItem("Hammer");
    inventory->RemoveItem("Halberd");
    if (!HeroAnimates(world, "UseHammer"))
        if (DryfowanieSceneLogic* builder = DryfowanieSceneLogic::Instance.Get())
            builder->Invoke("ConstructRaft", kHammerSoundDelay);
    SwitchOff(Object());
}

void RopeKnife::Use() {
    UsableItem::Use();
    FireHeroTrigger("Cut");
    if (DryfowanieSceneLogic* logic = DryfowanieSceneLogic::Instance.Get())
        logic->InvokeSetTriggers();
    SwitchOff(Object());
}

bool HeroAnimates(vg::World& world, const std::string& trigger) {
    PlayerCharacter* hero = PlayerCharacter::Find(world);
    const vg::Animator* animator = hero ? hero->Animator() : nullptr;
    return animator && animator->HasParameter(trigger);
}

VG_COMPONENT(RiverItemPickup, UsableItem) {
    t.Field("ItemsToGet", &RiverItemPickup::ItemsToGet);
    t.Field("animtype", &RiverItemPickup::animtype);
    t.Field("SoundToPlay", &RiverItemPickup::SoundToPlay);
    t.Method("Use", &RiverItemPickup::Use);
}

VG_COMPONENT(RaftBuildingSpot, UsableItem) { t.Method("Use", &RaftBuildingSpot::Use); }

VG_COMPONENT(RopeKnife, UsableItem) { t.Method("Use", &RopeKnife::Use); }

}  // namespace veldgrim
