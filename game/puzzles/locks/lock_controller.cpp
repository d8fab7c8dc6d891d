/*
 * Separates changing a lock's position from showing it: Move and RestartLock set LockState and
 * raise RefreshLock, and Update later hands the state to the animator. The lock box below works
 * apart from this and forwards one event to two components by method name.
 */
#include "game/puzzles/locks/lock_controller.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"

namespace veldgrim {

void LockController::Move() {
    // From the default 10, successive moves give 0, 1, 0.
    LockState = LockState == 0 ? 1 : 0;
    RefreshLock = true;
}

void LockController::RestartLock() {
    LockState = OriginalState;
    RefreshLock = true;
}

void LockController::Update() {
    // TestMove acts once per setting, and ahead of the refresh test so that its move reaches the
    // animator in the same update.
    if (TestMove) {
        TestMove = false;
        Move();
    }
    if (!RefreshLock) return;
    RefreshLock = false;
    if (auto* animator = GetComponent<vg::Animator>()) animator->SetInteger(kPosition, LockState);
}

void LockBox::SetEvent() {
    const auto call = [this](const vg::Ref<vg::Component>& target, const char* method,
                             const vg::Value& arg) {
        vg::Component* component = target.Get();
        // An empty reference is skipped quietly, while a wrong method name, which the compiler
        // cannot catch, is logged.
        if (component && !component->CallMethod(method, arg))
            vg::log::Error("LockBox on \"" + Object().Name() + "\": \"" + component->Name() +
                           "\" has no method " + method);
    };
    call(StartEvent, "StartOctagram", vg::Value(false));
    call(Shackle, "Open", vg::Value());
}

VG_COMPONENT(LockController, vg::Component) {
    t.Field("LockState", &LockController::LockState);
    t.Field("OriginalState", &LockController::OriginalState);
    t.Field("RefreshLock", &LockController::RefreshLock);
    t.Field("TestMove", &LockController::TestMove);
    t.Method("Move", &LockController::Move);
    t.Method("RestartLock", &LockController::RestartLock);
}

VG_COMPONENT(LockBox, vg::Component) {
    t.Field("StartEvent", &LockBox::StartEvent);
    t.Field("Shackle", &LockBox::Shackle);
    t.Method("SetEvent", &LockBox::SetEvent);
}

}  // namespace veldgrim
