/*
 * Enables the crate's collider on the first FreedLady call and ignores later ones through a flag.
 */
#include "game/scenes/characters/lady_free_script.hpp"

#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"

namespace veldgrim {

void LadyFreeScript::FreedLady() {
    if (_Freed) return;
    // Set before the crate is looked up, so the first call counts even when no crate is assigned.
    _Freed = true;
    if (vg::Collider2D* crate = Crate.Get()) crate->SetEnabled(true);
}

struct LadyFreeScriptDescription {
    static void Describe(vg::TypeBuilder<LadyFreeScript>& t) {
        t.Field("Crate", &LadyFreeScript::Crate);
        t.Field("_Freed", &LadyFreeScript::_Freed);
        t.Method("FreedLady", &LadyFreeScript::FreedLady);
    }
};

VG_COMPONENT(LadyFreeScript, vg::Component) { LadyFreeScriptDescription::Describe(t); }

}  // namespace veldgrim
