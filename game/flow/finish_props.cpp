/*
 * Keeps a finish hit box in step with its handle on every update, and moves the "Player" object
 * out of its parent and later under "FinishContainer" when the two bound methods are called.
 */
#include "game/flow/finish_props.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/box_collider2d.hpp"

namespace veldgrim {

void FinishHitBoxActivator::Start() { _Hitbox.Reset(GetComponent<vg::BoxCollider2D>()); }

void FinishHitBoxActivator::Update() {
    const bool handleActive = Handle && Handle->ActiveInHierarchy();
    // An unset Handle counts as gone, so the box is then enabled. The state is written each frame,
    // which overrides changes made elsewhere.
    if (vg::BoxCollider2D* box = _Hitbox.Get()) box->SetEnabled(!handleActive);
}

void FinishObjectScript::Happen() {
    vg::World& world = GetWorld();
    // The two lookups are independent: a missing player does not stop the fish animation.
    if (vg::SceneObject* player = world.Find("Player")) player->GetTransform().SetParent(nullptr);
    if (vg::SceneObject* container = world.Find("ScaryFishContainer"))
        if (auto* animator = container->GetComponent<vg::Animator>())
            animator->SetTrigger("EndScene");
}

void FinishObjectScript::HappenAgain() {
    vg::World& world = GetWorld();
    vg::SceneObject* player = world.Find("Player");
    vg::SceneObject* container = world.Find("FinishContainer");
    if (player && container) player->GetTransform().SetParent(container);
}

VG_COMPONENT(FinishHitBoxActivator, vg::Component) {
    t.Field("Handle", &FinishHitBoxActivator::Handle);
}

VG_COMPONENT(FinishObjectScript, vg::Component) {
    t.Method("Happen", &FinishObjectScript::Happen);
    t.Method("HappenAgain", &FinishObjectScript::HappenAgain);
}

}  // namespace veldgrim
