/*
 * Starts a camera glide if the lever's hook lies beyond a threshold at the moment of the call. No
 * state is kept, so a later call that passes the test asks for the glide again.
 */
#include "game/camera/lever_camera_trigger.hpp"

#include "engine/core/scene_object.hpp"
#include "game/camera/camera_forced_movement.hpp"

namespace veldgrim {

void LeverCameraTrigger::TriggerCamera() {
    const vg::SceneObject* hook = Hook.Get();
    CameraForcedMovement* camera = CamMover.Get();
    // The comparison is strict: with HookPosX 3, a hook at exactly 3 does not trigger.
    if (hook && camera && hook->GetTransform().Position().x > HookPosX)
        camera->MoveCameraTo(MoveCameraToPos);
}

void LeverCameraTrigger::Describe(vg::TypeBuilder<LeverCameraTrigger>& t) {
    t.Field("Hook", &LeverCameraTrigger::Hook);
    t.Field("HookPosX", &LeverCameraTrigger::HookPosX);
    t.Field("CamMover", &LeverCameraTrigger::CamMover);
    t.Field("MoveCameraToPos", &LeverCameraTrigger::MoveCameraToPos);
    t.Method("TriggerCamera", &LeverCameraTrigger::TriggerCamera);
}

}  // namespace veldgrim

using veldgrim::LeverCameraTrigger;

VG_COMPONENT(LeverCameraTrigger, vg::Component) { LeverCameraTrigger::Describe(t); }
