/*
 * Jumps one camera back and forth between two marker objects, with _Cam1 telling which point is
 * current. Start applies the optional fade speed, and StopClick sets the input lock on the hero's
 * path mover.
 */
#include "game/camera/camera_switch_controller.hpp"

#include "engine/core/world.hpp"
#include "game/camera/switch_speed.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

void CameraSwitchController::Start() {
    if (HasDifferentSpeed) SetSwitchSpeed(*this, SwitchTimeMultiplier);
}

void CameraSwitchController::Switch() {
    // _Cam1 starts true, so the first call goes to CamPos2, the second to CamPos1.
    const vg::SceneObject* point = (_Cam1 ? CamPos2 : CamPos1).Get();
    // The whole position is copied, z included, so the points must sit at the camera's depth.
    if (vg::SceneObject* camera = Camera.Get(); camera && point)
        camera->GetTransform().SetPosition(point->GetTransform().Position());
    // Flips even when the camera or point is missing and nothing moved.
    _Cam1 = !_Cam1;
}

void CameraSwitchController::StopClick() {
    const PlayerCharacter* hero = PlayerCharacter::Find(GetWorld());
    // Nothing in this class clears DisableInput again.
    if (PathMover* mover = hero ? hero->PathMover() : nullptr) mover->DisableInput = true;
}

void CameraSwitchController::Describe(vg::TypeBuilder<CameraSwitchController>& t) {
    t.Field("CamPos1", &CameraSwitchController::CamPos1);
    t.Field("CamPos2", &CameraSwitchController::CamPos2);
    t.Field("Camera", &CameraSwitchController::Camera);
    t.Field("SwitchTimeMultiplier", &CameraSwitchController::SwitchTimeMultiplier);
    t.Field("HasDifferentSpeed", &CameraSwitchController::HasDifferentSpeed);
    t.Field("_Cam1", &CameraSwitchController::_Cam1);
    t.Method("Switch", &CameraSwitchController::Switch);
    t.Method("StopClick", &CameraSwitchController::StopClick);
}

}  // namespace veldgrim

using veldgrim::CameraSwitchController;

VG_COMPONENT(CameraSwitchController, vg::Component) { CameraSwitchController::Describe(t); }
