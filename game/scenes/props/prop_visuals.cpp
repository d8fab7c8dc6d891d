#include "game/scenes/props/prop_visuals.hpp"

#include <utility>

#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/audio/audio_controller.hpp"

namespace veldgrim {

void MimicTransform::LateUpdate() {
    if (const vg::SceneObject* target = Target.Get())
        GetTransform().SetPosition(target->GetTransform().Position());
}

void MimicRotation::LateUpdate() {
    if (const vg::SceneObject* target = Target.Get())
        GetTransform().SetRotation(target->GetTransform().Rotation());
}

void KeepPosition::Start() { _Kept = GetTransform().Position(); }
void KeepPosition::LateUpdate() { GetTransform().SetPosition(_Kept); }

void LocalRotBlocker::Start() { _Kept = GetTransform().LocalRotation(); }
void LocalRotBlocker::LateUpdate() { GetTransform().SetLocalRotation(_Kept); }

void OrderInLayerChanger::ChangeOrder() {
    if (auto* renderer = GetComponent<vg::SpriteRenderer>()) renderer->SortingOrder = Order;
}

void ParentChanger::ChangeParent() {
    if (vg::SceneObject* parent = NewParent.Get()) GetTransform().SetParent(parent, true);
}

void SpriteSwap::Swap() {
    if (auto* renderer = GetComponent<vg::SpriteRenderer>()) std::swap(renderer->Sprite, Other);
}

void PlayEffect::Play() { AudioController::MakeSound(Sound); }

void Quillon::TongueHack::LateUpdate() {
    const vg::Collider2D* other = Other.Get();
    auto* own = GetComponent<vg::Collider2D>();
    if (other && own && own->Enabled() != other->Enabled()) own->SetEnabled(other->Enabled());
}

VG_COMPONENT(MimicTransform, vg::Component) { t.Field("Target", &MimicTransform::Target); }
VG_COMPONENT(MimicRotation, vg::Component) { t.Field("Target", &MimicRotation::Target); }
VG_COMPONENT(KeepPosition, vg::Component) {}
VG_COMPONENT(LocalRotBlocker, vg::Component) {}
VG_COMPONENT(OrderInLayerChanger, vg::Component) {
    t.Field("Order", &OrderInLayerChanger::Order);
    t.Method("ChangeOrder", &OrderInLayerChanger::ChangeOrder);
}
VG_COMPONENT(ParentChanger, vg::Component) {
    t.Field("NewParent", &ParentChanger::NewParent);
    t.Method("ChangeParent", &ParentChanger::ChangeParent);
}
VG_COMPONENT(SpriteSwap, vg::Component) {
    t.Field("Other", &SpriteSwap::Other);
    t.Method("Swap", &SpriteSwap::Swap);
}
VG_COMPONENT(PlayEffect, vg::Component) {
    t.Field("Sound", &PlayEffect::Sound);
    t.Method("Play", &PlayEffect::Play);
}

namespace Quillon {
VG_COMPONENT(TongueHack, vg::Component) { t.Field("Other", &TongueHack::Other); }
}  // namespace Quillon

}  // namespace veldgrim
