/*
 * Waits until the coffin can be taken, then hands it over to the boat. While CheckIfCoined is
 * true, Update watches the chains, the contraption and the boat; StartTaking then turns the camera
 * and starts a short timer, which ends in the "TakeCoffin" trigger. The animation answers with the
 * TakeCoffin event, which swaps the coffins, opens the finish and tells BoatScript that the coffin
 * is aboard.
 */
#include "game/scenes/ferry/boat_man_script.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/camera/camera_forced_movement.hpp"
#include "game/camera/side_scroller_camera_behaviour.hpp"
#include "game/core/helpers/game_log.hpp"
#include "game/flow/finish_script.hpp"
#include "game/scenes/ferry/boat_script.hpp"
#include "game/scenes/ferry/coffin_lever.hpp"

namespace veldgrim {

// Goes by the animator's current state on layer 0, so an arm still in another state does not
// count, nor does an empty CoffinContraption.
bool BoatManScript::CoffinOverBoat() const {
    const vg::Animator* contraption = CoffinContraption.Get();
    return contraption && contraption->GetCurrentState(0).IsName(kOverBoatState);
}

// ActiveInHierarchy also needs every parent of the chains to be active, not just the chains
// themselves.
bool BoatManScript::CoffinMounted() const {
    const vg::SceneObject* chains = Chains.Get();
    return chains && chains->ActiveInHierarchy();
}

void BoatManScript::Update() {
    if (CheckIfCoined) {
        const bool overBoat = CoffinOverBoat();
        // The lever is told before StartTaking can clear CheckIfCoined. After that it gets no more
        // updates and keeps the last value.
        if (CoffinLever* lever = Lever.Get()) lever->SetOverBoat(overBoat);
        const BoatScript* boat = Boat.Get();
        if (_CheckDone && CoffinMounted() && overBoat && boat && !boat->OnRight) StartTaking();
    }
    // The timer already runs in the frame that starts the taking. With _Delay 1.0 and frames of
    // 0.25 s it reads 0.25, 0.5, 0.75, 1.0, and the trigger goes out on the fifth frame, at 1.25.
    if (!_Check) return;
    _Timer += GetWorld().GetTime().deltaTime;
    if (_Timer <= _Delay) return;
    _Check = false;
    if (auto* animator = GetComponent<vg::Animator>()) animator->SetTrigger("TakeCoffin");
}

void BoatManScript::StartTaking() {
    Log::Print("TakeCoffin", &Object());
    CameraForcedMovement* camera = Camera.Get();
    if (camera) {
        // Player control of the camera stays off until the TakeCoffin event, where it is switched
        // on again.
        if (auto* swipes = camera->GetComponent<SideScrollerCameraBehaviour>())
            swipes->SetIsEnabled(false);
        camera->MoveCameraTo(kCameraOnBoatman);
    }
    _Timer = 0;
    _Check = true;
    // Nothing here sets this back to true, so the coffin is taken once even if CheckIfCoined is
    // raised again.
    _CheckDone = false;
    CheckIfCoined = false;
}

void BoatManScript::TakeCoffin() {
    AudioController::MakeSound(kCoffinSound);
    if (vg::SceneObject* coffin = Coffin.Get()) coffin->SetActive(false);
    if (vg::SceneObject* mine = CoffinMine.Get()) mine->SetActive(true);
    if (vg::Collider2D* finish = Finish.Get()) finish->SetEnabled(true);
    // For these 3 seconds a click on the boat is answered with "WhatToDo".
    if (BoatScript* boat = Boat.Get()) boat->TakeCoffin(kBoatDelayAfterCoffin);
    if (vg::SceneObject* chains = ChainsToDisable.Get()) chains->SetActive(false);
    // The glide is over: the player may look around again.
    if (CameraForcedMovement* camera = Camera.Get())
        if (auto* swipes = camera->GetComponent<SideScrollerCameraBehaviour>())
            swipes->SetIsEnabled(true);
}

void BoatManScript::FinishScene() {
    vg::SceneObject* finish = GetWorld().Find("Finish");
    if (auto* script = finish ? finish->GetComponent<FinishScript>() : nullptr)
        script->Finished = true;
}

// Destroys the whole scene object, not just this component.
void BoatManScript::KillMePls() { GetWorld().Destroy(Object()); }

struct BoatManScriptDescription {
    static void Describe(vg::TypeBuilder<BoatManScript>& t) {
        using B = BoatManScript;
        t.Field("Coffin", &B::Coffin);
        t.Field("CoffinMine", &B::CoffinMine);
        t.Field("CheckIfCoined", &B::CheckIfCoined);
        t.Field("Chains", &B::Chains);
        t.Field("CoffinContraption", &B::CoffinContraption);
        t.Field("Finish", &B::Finish);
        t.Field("Boat", &B::Boat);
        t.Field("ChainsToDisable", &B::ChainsToDisable);
        t.Field("Camera", &B::Camera);
        t.Field("Lever", &B::Lever);
        t.Field("_Timer", &B::_Timer);
        t.Field("_Delay", &B::_Delay);
        t.Field("_Check", &B::_Check);
        t.Field("_CheckDone", &B::_CheckDone);
        t.Method("TakeCoffin", &B::TakeCoffin);
        t.Method("FinishScene", &B::FinishScene);
        t.Method("KillMePls", &B::KillMePls);
    }
};

VG_COMPONENT(BoatManScript, vg::Component) { BoatManScriptDescription::Describe(t); }

}  // namespace veldgrim
