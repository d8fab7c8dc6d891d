/*
 * Reacts to things that happen to scene props: some types poll the scene or the inventory in
 * Update(), others wait for a collider contact or a call to a registered method. Rocks report to a
 * shared counter, which, like the book case checker, ends in the inherited Act().
 */
#include "game/scenes/props/activators.hpp"

#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/inventory/inventory.hpp"
#include "game/walking/triggers/hero_trap.hpp"

namespace veldgrim {

void BookCaseChecker::Update() {
    const vg::SceneObject* watched = Watched.Get();
    if (!Done() && watched && watched->ActiveInHierarchy()) Act();
}

void RockCounter::RockFallen() {
    // With the default of 3, two landings only count and the third calls Act(), as does each one
    // after it.
    if (++_Count >= Needed) Act();
}

void RockScript::Landed() {
    // Without this flag, one rock whose landing frame plays repeatedly could fill the counter
    // alone.
    if (_Landed) return;
    _Landed = true;
    if (RockCounter* counter = Counter.Get()) counter->RockFallen();
}

void CheckIfIsInTunnel::OnTriggerEnter2D(vg::Collider2D& other) {
    // Matched by object name, so other colliders that cross the zone change nothing.
    if (other.Object().Name() == HeroTrap::kHeroFeet) Set(true);
}

void CheckIfIsInTunnel::OnTriggerExit2D(vg::Collider2D& other) {
    if (other.Object().Name() == HeroTrap::kHeroFeet) Set(false);
}

void CheckIfIsInTunnel::Set(bool inside) {
    _InTunnel = inside;
    for (const auto& object : Objects)
        if (object) object->SetActive(!inside);
}

void SwordCombiner::Update() {
    Inventory* inventory = Inventory::Get();
    // Both parts must be held before either is removed, so a lone part is never lost. The flag
    // also stops a second combination if the parts are gained again.
    if (_Done || !inventory || !inventory->InInventory(First) || !inventory->InInventory(Second))
        return;
    _Done = true;
    inventory->RemoveItem(First);
    inventory->RemoveItem(Second);
    inventory->AddItem(Result);
}

void MeatRefresher::Update() {
    vg::SceneObject* meat = Meat.Get();
    const Inventory* inventory = Inventory::Get();
    // A hidden meat object is not enough, since it may be hidden because the hero carries the
    // item; showing it then would make two.
    if (meat && inventory && !meat->ActiveSelf() && !inventory->InInventory(Item))
        meat->SetActive(true);
}

void ShowInstead::Switch() {
    // A repeated event ends here, so it neither switches the objects again nor replays the sound.
    if (_Done) return;
    _Done = true;
    for (const auto& object : Hide)
        if (object) object->SetActive(false);
    // Runs after the hiding loop, so an object listed in both ends up shown.
    for (const auto& object : Show)
        if (object) object->SetActive(true);
    if (!Sound.empty()) AudioController::MakeSound(Sound);
}

// An empty body registers the type with no fields or methods of its own; its settings are those of
// its base.
VG_COMPONENT(BookActivationEnforcer, PropWatcher) {}
VG_COMPONENT(KnifeAndBookCaseActivator, PropWatcher) {}
VG_COMPONENT(ObjectActivatorScript, PropWatcher) {}
VG_COMPONENT(LeavesTrigger, PropWatcher) {}
VG_COMPONENT(SmallCageAnimEvents, PropWatcher) {}
VG_COMPONENT(BookCaseChecker, PropWatcher) { t.Field("Watched", &BookCaseChecker::Watched); }
VG_COMPONENT(RockCounter, PropWatcher) {
    t.Field("Needed", &RockCounter::Needed);
    t.Method("RockFallen", &RockCounter::RockFallen);
}
VG_COMPONENT(RockScript, vg::Component) {
    t.Field("Counter", &RockScript::Counter);
    t.Method("Landed", &RockScript::Landed);
}
VG_COMPONENT(CheckIfIsInTunnel, vg::Component) { t.Field("Objects", &CheckIfIsInTunnel::Objects); }
VG_COMPONENT(SwordCombiner, vg::Component) {
    t.Field("First", &SwordCombiner::First);
    t.Field("Second", &SwordCombiner::Second);
    t.Field("Result", &SwordCombiner::Result);
}
VG_COMPONENT(MeatRefresher, vg::Component) {
    t.Field("Item", &MeatRefresher::Item);
    t.Field("Meat", &MeatRefresher::Meat);
}
VG_COMPONENT(ShowInstead, vg::Component) {
    t.Field("Hide", &ShowInstead::Hide);
    t.Field("Show", &ShowInstead::Show);
    t.Field("Sound", &ShowInstead::Sound);
    t.Method("Switch", &ShowInstead::Switch);
}
VG_COMPONENT(SwordSocketSwitcher, ShowInstead) {}
VG_COMPONENT(PoisonSwitcher, ShowInstead) {}
VG_COMPONENT(AppearLeaves, ShowInstead) {}
VG_COMPONENT(DestroyBuilding, ShowInstead) {}
VG_COMPONENT(OnBasketCheck, SlotCheckOpener) {}
VG_COMPONENT(OnGraveCheck, SlotCheckOpener) {}

}  // namespace veldgrim
