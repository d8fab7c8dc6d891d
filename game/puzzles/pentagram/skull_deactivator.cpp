/*
 * Fades the red pentagram in while the skull plays its leaving animation. Disappear starts both,
 * Update carries the fade until every sprite is at MaxAlpha, and DeactivateMe hides the skull when
 * its animation event arrives.
 */
#include "game/puzzles/pentagram/skull_deactivator.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace veldgrim {

void SkullDeactivator::Awake() { _Anim.Reset(GetComponent<vg::Animator>()); }

void SkullDeactivator::Disappear() {
    if (_Anim) _Anim->SetTrigger(kTrigger);
    _PentaApp = true;
}

void SkullDeactivator::DeactivateMe() { Object().SetActive(false); }

void SkullDeactivator::Update() {
    if (!_PentaApp) return;
    const float step = GetWorld().GetTime().deltaTime;
    bool reached = true;
    for (const vg::Ref<vg::SpriteRenderer>& ref : RedPentagram) {
        vg::SpriteRenderer* red = ref.Get();
        if (!red) continue;
        // Alpha grows by 1 per second and stops at the limit: with MaxAlpha 0.5, 0.45 plus a step
        // of 0.1 gives 0.5.
        red->Color.a = std::min(MaxAlpha, red->Color.a + step);
        if (red->Color.a < MaxAlpha) reached = false;
    }
    // The fade ends only when no sprite is below the limit. Missing sprites are skipped, so an
    // empty list ends it on the first frame.
    if (reached) _PentaApp = false;
}

struct SkullDeactivatorDescription {
    static void Describe(vg::TypeBuilder<SkullDeactivator>& t) {
        using S = SkullDeactivator;
        t.Field("RedPentagram", &S::RedPentagram);
        t.Field("MaxAlpha", &S::MaxAlpha);
        t.Field("_Anim", &S::_Anim);
        t.Field("_PentaApp", &S::_PentaApp);
        t.Method("Disappear", &S::Disappear);
        t.Method("DeactivateMe", &S::DeactivateMe);
    }
};
VG_COMPONENT(SkullDeactivator, vg::Component) { SkullDeactivatorDescription::Describe(t); }

}  // namespace veldgrim
