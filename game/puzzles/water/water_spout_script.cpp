/*
 * Runs a dig spot through its stages, kept in the flags Watery, shoveled, muddy and _Drawn. Use
 * sends a tap one of three ways: draw water, turn to mud, or start the dig. A correct dig is
 * completed only when WaterSprinles runs, which marks the spot shoveled and switches its collider
 * off. Update switches the collider on again once the bucket is in the inventory, and DrawWater
 * ends the sequence.
 */
#include "game/puzzles/water/water_spout_script.hpp"

#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/interaction/inventory_access.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/village/wioska_scene_logic.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

namespace {
bool RodSelected() {
    const Inventory* items = Inventory::Get();
    return items && items->SelectedItemName() == WaterSpoutScript::kRodItem;
}
}  // namespace

bool WaterSpoutScript::CanDraw() const {
    return shoveled && !_Drawn && InventoryAccess::HasItem(GetWorld(), kBucket);
}

// Before the dig the shovel is needed, after it the bucket, and a muddy spot accepts neither.
// Without Watery nothing works, whatever the player holds.
bool WaterSpoutScript::IsActive() const {
    if (!UsableItem::IsActive() || !Watery) return false;
    return CanDraw() || (!shoveled && !muddy && InventoryAccess::HasItem(GetWorld(), kShovel));
}

void WaterSpoutScript::DrawWater() {
    _Drawn = true;
    InventoryAccess::RemoveItem(GetWorld(), kBucket);
    // The hero's item script gets its targets before the trigger is fired, so whatever the trigger
    // starts finds them already set.
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) {
        usage->ItemToUse.Reset(&Object());
        usage->ItemToTake.Reset(WaterObject.Get());
    }
    FireHeroTrigger("PickWater");
    // This closes all the spouts, the present one included. Update does not open it again because
    // _Drawn is already true.
    for (WaterSpoutScript* spout : GetWorld().FindObjectsOfType<WaterSpoutScript>())
        if (auto* area = spout->GetComponent<vg::Collider2D>()) area->SetEnabled(false);
}

void WaterSpoutScript::GoWater() {
    PathMover* hero = HeroMover();
    auto* clickable = GetComponent<ClickableItem>();
    // Without a hero or a standing place the call does nothing.
    vg::SceneObject* spot = clickable ? clickable->GetBestTransform() : nullptr;
    if (hero && spot)
        hero->GoToPosition(spot->GetTransform().Position(), nullptr,
                           PathMover::DestinationDirection::Forceleft);
}

void WaterSpoutScript::Use() {
    UsableItem::Use();
    if (PathMover* hero = HeroMover()) {
        hero->DisableInputWithItemUsage = false;
        hero->MovementSpeed = 2;
    }
    if (auto* clickable = GetComponent<ClickableItem>()) clickable->UseWhenInputDisabled = false;
    ChlopekUseItemWithAnimation* usage = HeroUsage();
    if (usage) usage->SoundToPlay.Reset(SceneObjectNamed(kUseSound));
    // Drawing has to be tested first: a dug spring is still the correct spout and would otherwise
    // fall through to the Dig trigger again.
    if (CanDraw()) {
        DrawWater();
        return;
    }
    if (!IsCorrectSpout) {
        // The shovel stays: only this spot closes.
        muddy = true;
        // A wrong spot is finished at once, with muddy already set, while the correct one waits
        // for WaterSprinles to set shoveled.
        FireHeroTrigger("WhatToDo");
        if (auto* area = GetComponent<vg::Collider2D>()) area->SetEnabled(false);
        if (vg::SceneObject* mud = MudObject.Get()) mud->SetActive(true);
        return;
    }
    if (usage) usage->ItemToUse.Reset(&Object());
    FireHeroTrigger("Dig");
}

void WaterSpoutScript::WaterSprinles() {
    // A repeated event stops here, so the rod and shovel are removed and the sound is played only
    // once.
    if (shoveled) return;
    shoveled = true;
    InventoryAccess::RemoveItem(GetWorld(), kRodItem);
    InventoryAccess::RemoveItem(GetWorld(), kShovel);
    if (WioskaSceneLogic* logic = WioskaSceneLogic::Instance.Get()) logic->PutRodAway();
    if (auto* area = GetComponent<vg::Collider2D>()) area->SetEnabled(false);
    if (vg::SceneObject* water = WaterObject.Get()) water->SetActive(true);
    AudioController::MakeSound(kSprinkleSound);
}

void WaterSpoutScript::Update() {
    // The dug spring takes taps again once there is something to draw its water with.
    const Inventory* items = Inventory::Get();
    // _Drawn keeps the collider off after the water has been taken, even if another bucket turns
    // up in the inventory.
    if (shoveled && !_Drawn && items && items->InInventory(kBucket))
        if (auto* area = GetComponent<vg::Collider2D>()) area->SetEnabled(true);
    if (auto* clickable = GetComponent<ClickableItem>())
        clickable->WhatToDoAnimationOff = RodSelected();
}

VG_COMPONENT(WaterSpoutScript, UsableItem) {
    t.Field("Watery", &WaterSpoutScript::Watery);
    t.Field("IsCorrectSpout", &WaterSpoutScript::IsCorrectSpout);
    t.Field("shoveled", &WaterSpoutScript::shoveled);
    t.Field("muddy", &WaterSpoutScript::muddy);
    t.Field("WaterObject", &WaterSpoutScript::WaterObject);
    t.Field("MudObject", &WaterSpoutScript::MudObject);
    t.Method("Use", &WaterSpoutScript::Use);
    t.Method("WaterSprinles", &WaterSpoutScript::WaterSprinles);
    t.Method("GoWater", &WaterSpoutScript::GoWater);
}

}  // namespace veldgrim
