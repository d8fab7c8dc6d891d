/*
 * Opens one of three trigger areas to suit the item the player has selected. Start puts a listener
 * on the inventory's selection event, each event runs Selected, and OnDestroy takes the listener
 * off again.
 */
#include "game/scenes/cannon/cannon_collider_helper.hpp"

#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/cannon/cannon_names.hpp"

namespace veldgrim {

namespace {
void Enable(const vg::Ref<vg::Collider2D>& area, bool on) {
    if (vg::Collider2D* collider = area.Get()) collider->SetEnabled(on);
}
}  // namespace

void CannonColliderHelper::Start() {
    Inventory* inventory = Inventory::Get();
    if (!inventory) return;
    _Listening = inventory->OnSelection.AddListener([this](std::string item) { Selected(item); });
    _Subscribed = true;
}

void CannonColliderHelper::OnDestroy() {
    // The listener captures `this`, so it must not outlive the component. The flag stays false
    // when Start found no inventory, and then there is no id to remove.
    if (!_Subscribed) return;
    if (Inventory* inventory = Inventory::Get()) inventory->OnSelection.RemoveListener(_Listening);
    _Subscribed = false;
}

void CannonColliderHelper::Selected(const std::string& item) {
    const bool tinder = item == cannon::kTinder;
    const bool ramrod = item == cannon::kRamrod;
    Enable(_TinderCollider, tinder);
    Enable(_RamrodCollider, ramrod);
    // Any item other than the tinder and the ramrod leaves the ball area open, so exactly one area
    // is chosen per selection.
    Enable(_BallCollider, !tinder && !ramrod);
}

VG_COMPONENT(CannonColliderHelper, vg::Component) {
    t.Field("_TinderCollider", &CannonColliderHelper::_TinderCollider);
    t.Field("_RamrodCollider", &CannonColliderHelper::_RamrodCollider);
    t.Field("_BallCollider", &CannonColliderHelper::_BallCollider);
}

}  // namespace veldgrim
