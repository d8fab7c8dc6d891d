/*
 * Moves one tooth in and out and reports to the controller looked up in Start. A push runs from
 * Use through SetOut to the controller's Check, which may call PullOut on this same tooth before
 * Use returns. CheckController lets an animation event ask for SecondCheck once, until ResetCheck
 * arms it again.
 */
#include "game/puzzles/teeth/tooth_script.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/puzzles/teeth/tooth_controller.hpp"

namespace veldgrim {

void ToothScript::Start() {
    if (!MyAnim) MyAnim.Reset(GetComponent<vg::Animator>());
    if (vg::Animator* anim = MyAnim.Get()) anim->SetInteger("Kind", Kind);
    if (vg::SceneObject* head = GetWorld().Find(kControllerObject))
        _Controller.Reset(head->GetComponent<ToothController>());
}

// Keeps Hidden, the animator and the tap area in step; changing Hidden alone would leave them
// disagreeing.
void ToothScript::SetOut(bool out) {
    Hidden = !out;
    if (vg::Animator* anim = MyAnim.Get()) anim->SetBool("Out", out);
    if (auto* area = GetComponent<vg::Collider2D>()) area->SetEnabled(out);
}

void ToothScript::Use() {
    // A tooth that is in takes no taps (its area is off); only a reset brings it out.
    if (Hidden) return;
    // The tooth goes in before it is judged, since the controller reads Hidden and may pull this
    // one out; moving this line below Check would undo that.
    SetOut(false);
    if (ToothController* controller = _Controller.Get()) controller->Check(*this);
    AudioController::MakeSound(kMoveSound);
}

void ToothScript::PullOut() {
    Checked = false;
    SetOut(true);
}

void ToothScript::CheckController() {
    if (_Checked2) return;
    _Checked2 = true;
    if (ToothController* controller = _Controller.Get()) controller->SecondCheck();
}

void ToothScript::Update() {
    if (!_DoFirstTime) return;
    // Checked is cleared each frame until the timer reaches kSettleTime: at 0.5 s a frame the
    // fourth update reaches 2.0 and is the last to clear it.
    Checked = false;
    _Timer += GetWorld().GetTime().deltaTime;
    if (_Timer >= kSettleTime) _DoFirstTime = false;
}

struct ToothScriptDescription {
    static void Describe(vg::TypeBuilder<ToothScript>& t) {
        using T = ToothScript;
        t.Field("Kind", &T::Kind);
        t.Field("Hidden", &T::Hidden);
        t.Field("MyQIndex", &T::MyQIndex);
        t.Field("Checked", &T::Checked);
        t.Field("DoneHidden", &T::DoneHidden);
        t.Field("MyAnim", &T::MyAnim);
        t.Field("_Controller", &T::_Controller);
        t.Field("_DoFirstTime", &T::_DoFirstTime);
        t.Field("_Checked2", &T::_Checked2);
        t.Field("_Timer", &T::_Timer);
        t.Method("Use", &T::Use);
        t.Method("CheckController", &T::CheckController);
        t.Method("ResetCheck", &T::ResetCheck);
    }
};
VG_COMPONENT(ToothScript, UsableItem) { ToothScriptDescription::Describe(t); }

}  // namespace veldgrim
