/*
 * Latches the entry of two named areas and, on the first update after both, moves the finish's
 * timer almost to its fade-out. Leaving clears neither flag, so the two need not be inside at the
 * same moment.
 */
#include "game/scenes/village/child_finish_collider.hpp"

#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/flow/finish_script.hpp"

namespace veldgrim {

void ChildFinishCollider::OnTriggerEnter2D(vg::Collider2D& other) {
    const std::string& name = other.Object().Name();
    if (name == kChildArea) _ChildReady = true;
    if (name == kHeroArea) _PlayerReady = true;
}

void ChildFinishCollider::Update() {
    if (!_Check) return;
    _AllReady = _PlayerReady && _ChildReady;
    if (!_AllReady) return;
    vg::SceneObject* exit = FinishObject.Get();
    // A TimeToFadeOut of 3 puts Timer at 2.99, just short of the limit.
    if (FinishScript* finish = exit ? exit->GetComponent<FinishScript>() : nullptr)
        finish->Timer = finish->TimeToFadeOut - 0.01f;
    // Dropped even when no finish was found, so the jump is tried a single time.
    _Check = false;
}

struct ChildFinishColliderDescription {
    static void Describe(vg::TypeBuilder<ChildFinishCollider>& t) {
        using C = ChildFinishCollider;
        t.Field("FinishObject", &C::FinishObject);
        t.Field("_PlayerReady", &C::_PlayerReady);
        t.Field("_ChildReady", &C::_ChildReady);
        t.Field("_AllReady", &C::_AllReady);
        t.Field("_Check", &C::_Check);
    }
};

VG_COMPONENT(ChildFinishCollider, vg::Component) { ChildFinishColliderDescription::Describe(t); }

}  // namespace veldgrim
