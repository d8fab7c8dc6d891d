/*
 * Runs a pickup from authored fields: IsActive decides whether the item may be used, and Use then
 * carries out the configured effects in a fixed order. The hero's usage component is the link to
 * the animation; it receives the items, and optionally an object to activate and a sound.
 * Inventory changes come before the animator flag, the scene finish and the authored event. Update
 * separately keeps the clickable's walking exception in step with the selected item.
 */
#include "game/interaction/pickups/basic_pickup_item_script.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/flow/finish_script.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_coin_hack.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/hero/player_character.hpp"

namespace veldgrim {

// An empty ItemToUse falls back to this object. ItemToTake does too, except that justanim clears
// even an authored one, so the animation plays and nothing is taken.
void BasicPickupItemScript::Start() {
    if (!ItemToUse) ItemToUse.Reset(&Object());
    if (justanim)
        ItemToTake.Reset();
    else if (!ItemToTake)
        ItemToTake.Reset(&Object());
}

bool BasicPickupItemScript::IsActive() const {
    // The base conditions come first, then each check whose flag is on; one failure is enough to
    // refuse the use.
    if (!UsableItem::IsActive()) return false;
    const Inventory* inventory = Inventory::Get();
    // HasItem also requires the item to be selected, so here the player must be holding it out.
    if (NeedsItem && !(inventory && inventory->HasItem(ItemNeeded))) return false;
    if (NeedsFewItems &&
        !std::all_of(ItemsNeeded.begin(), ItemsNeeded.end(), [inventory](const std::string& name) {
            // An empty list passes, even without an inventory, because all_of is true for an empty
            // range.
            return inventory && inventory->InInventory(name);
        }))
        return false;
    if (ChecksForItemPossesion && !(inventory && inventory->InInventory(ItemToCheck))) return false;
    return true;
}

void BasicPickupItemScript::Use() {
    Inventory* inventory = Inventory::Get();
    // Leaves before anything is touched, so WasUsed stays as it was and the pickup can be tried
    // again.
    if (inventory && inventory->HasItem(kInertItem)) return;
    // The items are handed over before the trigger below, so the animation does not start with
    // those of an earlier use.
    HandToHero();
    WasUsed = true;
    // The side the hero stands on overrides the authored animtype. An item at x = 5 with the
    // player at x = 3 gives PickLow; equal positions give PickHigh. Without a player the authored
    // value stays.
    if (ChecksPlayerPos)
        if (const vg::SceneObject* player = GetWorld().Find("Player"))
            animtype = GetTransform().Position().x > player->GetTransform().Position().x
                           ? "PickLow"
                           : "PickHigh";
    if (!animtype.empty()) FireHeroTrigger(animtype);
    if (vg::Collider2D* area = ColliderToAcitvate.Get()) area->SetEnabled(true);
    // With ActivateOnAnimationUse the object is left to the hero's usage component to activate. If
    // the hero has none, it is activated here, so it is not lost.
    if (vg::SceneObject* target = ObjectToActivate.Get()) {
        ChlopekUseItemWithAnimation* usage = HeroUsage();
        if (ActivateOnAnimationUse && usage)
            usage->ObjectToActivate.Reset(target);
        else
            target->SetActive(true);
    }
    if (vg::SceneObject* receiver = ObjectToSendMessageTo.Get(); receiver && !MessageToSend.empty())
        receiver->SendMessage(MessageToSend);
    if (ClickableItem* clickable = ObjectToMakeClickable.Get()) clickable->IsActive = true;
    // The collider goes off but the object stays, since the animation may still refer to it.
    if (oneuse)
        if (auto* area = GetComponent<vg::Collider2D>()) area->SetEnabled(false);
    ChangeInventory();
    if (SetsBool) {
        if (vg::Animator* animator = ObjectToSetBoolFor.Get())
            animator->SetBool(BoolToSet, BoolToSetSetting);
        else
            vg::log::Warning(Object().Path() + ": SetsBool without ObjectToSetBoolFor");
        BoolHasBeenSet = true;
    }
    if (UseFinishes) {
        if (auto* finish = GetComponent<FinishScript>())
            finish->FinishEvent();
        else
            vg::log::Error(Object().Path() + ": UseFinishes without a FinishScript on the object");
    }
    // SoundToPlay is the name of a scene object, which is looked up at each use.
    if (PlaysSound)
        if (ChlopekUseItemWithAnimation* usage = HeroUsage())
            usage->SoundToPlay.Reset(SceneObjectNamed(SoundToPlay));
    // Listeners run after the inventory change and the finish event, so they see the items already
    // removed and added.
    InvokeMethodAfterUse.Invoke(Object());
    // This is independent of animtype: with both set, the trigger is fired above and the state is
    // played here as the last step.
    if (!stateToPlay.empty())
        if (PlayerCharacter* hero = PlayerCharacter::Find(GetWorld()))
            if (vg::Animator* animator = hero->Animator()) animator->Play(stateToPlay, 0, 0);
}

// Empty references are copied too, which clears whatever the previous pickup had left in these
// four fields.
void BasicPickupItemScript::HandToHero() {
    ChlopekUseItemWithAnimation* usage = HeroUsage();
    if (!usage) return;
    usage->ItemToUse = ItemToUse;
    usage->ItemToTake = ItemToTake;
    usage->ItemToDestroy = ItemToDestroy;
    usage->ItemToDestroyIndependent = ItemTodestroyIndependent;
}

// Removals run before additions, so a name in both lists is in the inventory at the end. Without
// an inventory removals are skipped silently, while items to get are logged as a warning.
void BasicPickupItemScript::ChangeInventory() {
    Inventory* inventory = Inventory::Get();
    if (inventory) {
        if (RemovesItem) inventory->RemoveItem(ItemToRemove);
        if (RemovesFewItems)
            for (const std::string& name : ItemsToRemove)
                inventory->RemoveItem(name);
    }
    if (!TakesFewItems) return;
    // The coin helper takes precedence over adding the items one by one. The type is qualified
    // because the field of the same name hides it.
    if (veldgrim::InventoryCoinHack* coins = InventoryCoinHack.Get()) {
        coins->Collect(ItemsToGet);
        coins->ShowOne();
    } else if (inventory) {
        for (const std::string& name : ItemsToGet)
            inventory->AddItem(name);
    } else {
        vg::log::Warning(Object().Path() + ": no inventory in the scene for the items to get");
    }
}

// Runs each frame because the selection can change at any time. Only clickables marked with
// SkipGoToException are touched; for them SkipGoTo is true exactly while ItemNeeded is selected.
void BasicPickupItemScript::Update() {
    auto* clickable = GetComponent<ClickableItem>();
    if (!clickable || !clickable->SkipGoToException) return;
    const Inventory* inventory = Inventory::Get();
    clickable->SkipGoTo = inventory && inventory->HasItem(ItemNeeded);
}

VG_COMPONENT(BasicPickupItemScript, UsableItem) {
    using B = BasicPickupItemScript;
    t.Field("stateToPlay", &B::stateToPlay);
    t.Field("animtype", &B::animtype);
    t.Field("InvokeMethodAfterUse", &B::InvokeMethodAfterUse);
    t.Field("SendUseMessageToObj", &B::SendUseMessageToObj);
    t.Field("ItemToUse", &B::ItemToUse);
    t.Field("ItemToTake", &B::ItemToTake);
    t.Field("ItemToDestroy", &B::ItemToDestroy);
    t.Field("ItemTodestroyIndependent", &B::ItemTodestroyIndependent);
    t.Field("justanim", &B::justanim);
    t.Field("oneuse", &B::oneuse);
    t.Field("ColliderToAcitvate", &B::ColliderToAcitvate);
    t.Field("ObjectToActivate", &B::ObjectToActivate);
    t.Field("ActivateOnAnimationUse", &B::ActivateOnAnimationUse);
    t.Field("ObjectToMakeClickable", &B::ObjectToMakeClickable);
    t.Field("NeedsItem", &B::NeedsItem);
    t.Field("ItemNeeded", &B::ItemNeeded);
    t.Field("ItemToRemove", &B::ItemToRemove);
    t.Field("RemovesItem", &B::RemovesItem);
    t.Field("NeedsFewItems", &B::NeedsFewItems);
    t.Field("ItemsNeeded", &B::ItemsNeeded);
    t.Field("RemovesFewItems", &B::RemovesFewItems);
    t.Field("ItemsToRemove", &B::ItemsToRemove);
    t.Field("ChecksForItemPossesion", &B::ChecksForItemPossesion);
    t.Field("ItemToCheck", &B::ItemToCheck);
    t.Field("ChecksPlayerPos", &B::ChecksPlayerPos);
    t.Field("WasUsed", &B::WasUsed);
    t.Field("SetsBool", &B::SetsBool);
    t.Field("BoolToSet", &B::BoolToSet);
    t.Field("ObjectToSetBoolFor", &B::ObjectToSetBoolFor);
    t.Field("BoolToSetSetting", &B::BoolToSetSetting);
    t.Field("ObjectToSendMessageTo", &B::ObjectToSendMessageTo);
    t.Field("MessageToSend", &B::MessageToSend);
    t.Field("UseFinishes", &B::UseFinishes);
    t.Field("SoundToPlay", &B::SoundToPlay);
    t.Field("PlaysSound", &B::PlaysSound);
    t.Field("TakesFewItems", &B::TakesFewItems);
    t.Field("ItemsToGet", &B::ItemsToGet);
    t.Field("UnlocksAchievement", &B::UnlocksAchievement);
    t.Field("InventoryCoinHack", &B::InventoryCoinHack);
    t.Field("BoolHasBeenSet", &B::BoolHasBeenSet);
    t.Method("Use", &B::Use);
}

}  // namespace veldgrim
