#pragma once
// Shows what a lever moved: once the lever's hook has passed a set x, the camera glides to a
// point.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class CameraForcedMovement;

class LeverCameraTrigger : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> Hook;
    float HookPosX = 0.0f;
    vg::Ref<CameraForcedMovement> CamMover;
    int MoveCameraToPos = 0;

    // Called by the lever script.
    void TriggerCamera();

    static void Describe(vg::TypeBuilder<LeverCameraTrigger>& t);
};

}  // namespace veldgrim
