/*
 * Splits the throw into three steps. Use spends the stick and starts the hero's throw, FeatherDown
 * sends the child to the feather and swaps the scenery, and ChildPickUp lets him take it and walk
 * on. The last two are animation events and must come in that order, since the child is told to
 * pick up what lies at his feet.
 */
#include "game/scenes/characters/birds_to_throw_at_script.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/interaction/inventory_access.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"

namespace veldgrim {

namespace {

void Flip(const std::vector<vg::Ref<vg::SceneObject>>& objects) {
    // Each object is toggled by its own flag, whatever its parents are. A list with one object on
    // and one off therefore swaps them, and a second call would swap them back.
    for (const vg::Ref<vg::SceneObject>& ref : objects)
        if (vg::SceneObject* object = ref.Get()) object->SetActive(!object->ActiveSelf());
}

}  // namespace

bool BirdsToThrowAtScript::IsActive() const {
    return !_Thrown && InventoryAccess::HasItem(GetWorld(), kStick);
}

void BirdsToThrowAtScript::Use() {
    UsableItem::Use();
    // Kept apart from the inventory check, so the birds stay inactive even if the hero should hold
    // such a stick again.
    _Thrown = true;
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) {
        usage->SoundToPlay.Reset(GetWorld().Find(kSound));
        // The throw reaches the birds at the hero's usage frame: their animator gets "Used" and
        // its animation drops the feather.
        usage->ItemToUse.Reset(&Object());
    }
    FireHeroTrigger("Throw");
    InventoryAccess::RemoveItem(GetWorld(), kStick);
}

void BirdsToThrowAtScript::TellChild(const char* message, const vg::Value& arg) {
    // Without a child the message is dropped, while the rest of the event still runs.
    if (vg::SceneObject* child = Child.Get()) child->SendMessage(message, arg);
}

void BirdsToThrowAtScript::FeatherDown() {
    TellChild(kGoToMessage, vg::Value(kFeatherStation));
    Flip(FeatherSpots);
    Flip(Baskets);
}

void BirdsToThrowAtScript::ChildPickUp() {
    // The pick-up is sent first, while the child is still meant to be at station 4; the next
    // message sends him off to station 5.
    TellChild(kPickUpMessage);
    TellChild(kGoToMessage, vg::Value(kAfterPickUpStation));
}

struct BirdsToThrowAtScriptDescription {
    static void Describe(vg::TypeBuilder<BirdsToThrowAtScript>& t) {
        t.Field("Child", &BirdsToThrowAtScript::Child);
        t.Field("FeatherSpots", &BirdsToThrowAtScript::FeatherSpots);
        t.Field("Baskets", &BirdsToThrowAtScript::Baskets);
        t.Field("_Thrown", &BirdsToThrowAtScript::_Thrown);
        t.Method("Use", &BirdsToThrowAtScript::Use);
        t.Method("FeatherDown", &BirdsToThrowAtScript::FeatherDown);
        t.Method("ChildPickUp", &BirdsToThrowAtScript::ChildPickUp);
    }
};

VG_COMPONENT(BirdsToThrowAtScript, UsableItem) { BirdsToThrowAtScriptDescription::Describe(t); }

}  // namespace veldgrim
