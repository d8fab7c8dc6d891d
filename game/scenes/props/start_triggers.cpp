#include "game/scenes/props/start_triggers.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"

namespace veldgrim {

void StartTrigger::Start() {
    if (auto* animator = GetComponent<vg::Animator>()) animator->SetTrigger(Trigger);
}

void HappyMoonScript::Use() {
    UsableItem::Use();
    FireOn(SceneObjectNamed(kMoon), "Happy");
}

VG_COMPONENT(StartTrigger, vg::Component) { t.Field("Trigger", &StartTrigger::Trigger); }
VG_COMPONENT(DomekZamekPlayerTrigger, StartTrigger) {}
VG_COMPONENT(WejscieDoBramyTrigger, StartTrigger) {}
VG_COMPONENT(DojscieDoRybyControler, StartTrigger) {}
VG_COMPONENT(HappyMoonScript, UsableItem) { t.Method("Use", &HappyMoonScript::Use); }

}  // namespace veldgrim
