/*
 * Reacts once to the hero's feet area, switching on the child's collider and then sending him the
 * ready message. Other colliders are ignored by name, and _Triggered blocks later entries.
 */
#include "game/scenes/characters/bird_collider.hpp"

#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/scenes/characters/hero_recognition.hpp"

namespace veldgrim {

void BirdCollider::OnTriggerEnter2D(vg::Collider2D& other) {
    if (_Triggered || other.Object().Name() != kHeroFeetArea) return;
    vg::SceneObject* child = Child.Get();
    // Leaves before _Triggered is set, so an entry without a child does not use up the single
    // reaction.
    if (!child) return;
    _Triggered = true;
    if (auto* area = child->GetComponent<vg::Collider2D>()) area->SetEnabled(true);
    child->SendMessage(kReadyMessage, vg::Value(true));
}

struct BirdColliderDescription {
    static void Describe(vg::TypeBuilder<BirdCollider>& t) {
        t.Field("Child", &BirdCollider::Child);
        t.Field("_Triggered", &BirdCollider::_Triggered);
    }
};

VG_COMPONENT(BirdCollider, vg::Component) { BirdColliderDescription::Describe(t); }

}  // namespace veldgrim
