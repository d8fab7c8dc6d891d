/*
 * Runs one shared action, Act, at the moment chosen by the constructor. OnEnable and the trigger
 * callbacks report their moment to AtMoment, which compares it with _When, while Update itself
 * checks the two moments that must be polled, a delay and an owned item. A direct call to Act
 * skips the comparison, but _Done still limits it to one run.
 */
#include "game/scenes/props/prop_watcher.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/inventory/inventory.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/triggers/hero_trap.hpp"

namespace veldgrim {

void PropWatcher::Act() {
    if (_Done) return;
    // Set before the objects are switched, so that a call coming back here from one of them cannot
    // act twice.
    _Done = true;
    for (const auto& object : Objects)
        if (object) object->SetActive(SwitchOn);
    if (Edge* way = WayToOpen.Get()) way->IsActive = true;
}

void PropWatcher::AtMoment(Moment moment) {
    if (moment == _When) Act();
}

void PropWatcher::OnEnable() { AtMoment(Moment::Enabled); }

void PropWatcher::Update() {
    if (_Done) return;
    if (_When == Moment::Delayed) {
        // With Delay 1 and frames of 0.25 seconds, the fourth update reaches 1.0 and acts.
        _Waited += GetWorld().GetTime().deltaTime;
        if (_Waited >= Delay) Act();
    } else if (_When == Moment::Owned) {
        const Inventory* inventory = Inventory::Get();
        if (inventory && inventory->InInventory(Item)) Act();
    }
}

void PropWatcher::OnTriggerEnter2D(vg::Collider2D& other) {
    if (other.Object().Name() == HeroTrap::kHeroFeet) AtMoment(Moment::Entered);
}

void PropWatcher::OnTriggerExit2D(vg::Collider2D& other) {
    if (other.Object().Name() == HeroTrap::kHeroFeet) AtMoment(Moment::Left);
}

VG_COMPONENT(PropWatcher, vg::Component) {
    t.Field("Objects", &PropWatcher::Objects);
    t.Field("SwitchOn", &PropWatcher::SwitchOn);
    t.Field("Item", &PropWatcher::Item);
    t.Field("Delay", &PropWatcher::Delay);
    t.Field("WayToOpen", &PropWatcher::WayToOpen);
    t.Method("Act", &PropWatcher::Act);
}
// These add no fields: they differ in the moment and defaults their constructors set.
VG_COMPONENT(ObjectActivator, PropWatcher) {}
VG_COMPONENT(OnEnableActivator, PropWatcher) {}
VG_COMPONENT(ObjectActivationDelayer, PropWatcher) {}
VG_COMPONENT(InPositionScript, PropWatcher) {}
VG_COMPONENT(OutOfPositionScript, PropWatcher) {}
VG_COMPONENT(LadderDisabler, PropWatcher) {}
VG_COMPONENT(LeverDisabler, PropWatcher) {}
VG_COMPONENT(ChestDisabler, PropWatcher) {}
VG_COMPONENT(BluntBoneDisabler, PropWatcher) {}

}  // namespace veldgrim
