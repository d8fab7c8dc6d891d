/*
 * Carries out use reactions that finish within the call. Every Use here runs the base reset first,
 * then fires animator triggers, gives an item, opens another clickable or destroys its own object.
 * Some link up by object name: BirdItem opens the clickable on SpittingBirdItem, and
 * SpittingBirdItem opens the one on Gold.
 */
#include "game/interaction/pickups/single_use_reactions.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/inventory/inventory.hpp"

namespace veldgrim {

namespace {
// Accepts null so that the result of a name lookup can be passed straight in. A missing object, or
// one with no animator at or below it, is skipped and the rest of the reaction still runs.
void TriggerOn(vg::SceneObject* object, const std::string& trigger) {
    if (!object) return;
    if (auto* animator = object->GetComponentInChildren<vg::Animator>())
        animator->SetTrigger(trigger);
}
}  // namespace

void DestroyOnUseItem::Use() {
    UsableItem::Use();
    GetWorld().Destroy(Object());
}

void TriggerAnimationOnUseItem::Use() {
    UsableItem::Use();
    TriggerOn(SceneObjectNamed("Bird"), "Fly");
}

void BirdItem::Use() {
    UsableItem::Use();
    TriggerOn(&Object(), "EatFlies");
    ActivateClickableObject("SpittingBirdItem");
}

void SpittingBirdItem::Use() {
    UsableItem::Use();
    TriggerOn(SceneObjectNamed("Spit"), "Spit");
    TriggerOn(SceneObjectNamed("Rat"), "Move");
    ActivateClickableObject("Gold");
}

void GivingItem::Use() {
    UsableItem::Use();
    if (Inventory* inventory = Inventory::Get()) inventory->AddItem(item_);
    // An empty name means that nothing follows: GoldItem opens Finish, while the sword handle and
    // razor open nothing.
    if (!opens_.empty()) ActivateClickableObject(opens_);
    GetWorld().Destroy(Object());
}

// Replaces the base test for empty hands. HasItem wants the sword's icon selected, so merely
// carrying the sword is not enough.
bool DeadmanHeadItem::IsActive() const {
    const Inventory* inventory = Inventory::Get();
    return inventory && inventory->HasItem("Sword");
}

void DeadmanHeadItem::Use() {
    UsableItem::Use();
    TriggerOn(&Object(), "Fall");
}

// Kept apart from Use so that the monster and the bird start when the event arrives, not when the
// head begins to fall.
void DeadmanHeadItem::HeadFallen() {
    TriggerOn(SceneObjectNamed("Monster"), "Swim");
    TriggerOn(SceneObjectNamed("Bird"), "Fly");
}

VG_COMPONENT(DestroyOnUseItem, UsableItem) { t.Method("Use", &DestroyOnUseItem::Use); }
VG_COMPONENT(TriggerAnimationOnUseItem, UsableItem) {
    t.Method("Use", &TriggerAnimationOnUseItem::Use);
}
VG_COMPONENT(BirdItem, UsableItem) { t.Method("Use", &BirdItem::Use); }
VG_COMPONENT(SpittingBirdItem, UsableItem) { t.Method("Use", &SpittingBirdItem::Use); }
VG_COMPONENT(GoldItem, UsableItem) { t.Method("Use", &GoldItem::Use); }
VG_COMPONENT(CaptainSwordItem, UsableItem) { t.Method("Use", &CaptainSwordItem::Use); }
VG_COMPONENT(MaskedPersonItem, UsableItem) { t.Method("Use", &MaskedPersonItem::Use); }
VG_COMPONENT(DeadmanHeadItem, UsableItem) {
    t.Method("Use", &DeadmanHeadItem::Use);
    t.Method("HeadFallen", &DeadmanHeadItem::HeadFallen);
}

}  // namespace veldgrim
