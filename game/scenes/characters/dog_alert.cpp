/*
 * Tracks whether the hero's feet are inside the area and, on each update, combines that with the
 * meat check into the dog's "PlayerClose".
 */
#include "game/scenes/characters/dog_alert.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/interaction/inventory_access.hpp"
#include "game/scenes/characters/hero_recognition.hpp"

namespace veldgrim {

void DogAlert::OnTriggerEnter2D(vg::Collider2D& other) {
    // Only the feet area counts, so other colliders passing through leave the flag alone.
    if (other.Object().Name() == kHeroFeetArea) _PlayerInside = true;
}

void DogAlert::OnTriggerExit2D(vg::Collider2D& other) {
    if (other.Object().Name() == kHeroFeetArea) _PlayerInside = false;
}

// Worked out anew each time, so gaining or losing the meat while inside changes the dog without a
// new entry.
void DogAlert::Update() {
    if (vg::Animator* dog = Dog.Get())
        dog->SetBool("PlayerClose", _PlayerInside && !InventoryAccess::HasItem(GetWorld(), kMeat));
}

struct DogAlertDescription {
    static void Describe(vg::TypeBuilder<DogAlert>& t) {
        t.Field("Dog", &DogAlert::Dog);
        t.Field("_PlayerInside", &DogAlert::_PlayerInside);
    }
};

VG_COMPONENT(DogAlert, vg::Component) { DogAlertDescription::Describe(t); }

}  // namespace veldgrim
