/*
 * Sets two linked components to opposite states from one flag, and registers the fields and both
 * entry points by name.
 */
#include "game/debug/hack_disabler.hpp"

#include "engine/core/fields.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace veldgrim {

void HackDisabler::Switch(bool hackOn) {
    if (!Active) return;
    // Each reference is checked separately, so a missing component does not keep the other from
    // switching.
    if (vg::Component* hack = Hack1.Get()) hack->SetEnabled(hackOn);
    if (vg::SpriteRenderer* sprite = Hack2.Get()) sprite->SetEnabled(!hackOn);
}

}  // namespace veldgrim

using veldgrim::HackDisabler;

VG_COMPONENT(HackDisabler, vg::Component) {
    t.Field("Hack1", &HackDisabler::Hack1);
    t.Field("Hack2", &HackDisabler::Hack2);
    t.Field("Active", &HackDisabler::Active);
    t.Method("DisableHack", &HackDisabler::DisableHack);
    t.Method("EnableHack", &HackDisabler::EnableHack);
}
