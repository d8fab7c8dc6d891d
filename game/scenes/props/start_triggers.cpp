/*
 * Sets one named animator trigger in Start; the derived cues differ only in the Trigger their
 * constructors fill in, and without an animator nothing happens.
 */
#include "game/scenes/props/start_triggers.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"

namespace veldgrim {

void StartTrigger::Start() {
    if (auto* animator = GetComponent<vg::Animator>()) animator->SetTrigger(Trigger);
}

VG_COMPONENT(StartTrigger, vg::Component) { t.Field("Trigger", &StartTrigger::Trigger); }
VG_COMPONENT(DomekZamekPlayerTrigger, StartTrigger) {}
VG_COMPONENT(WejscieDoBramyTrigger, StartTrigger) {}
VG_COMPONENT(DojscieDoRybyControler, StartTrigger) {}

}  // namespace veldgrim
