/*
 * Ties a side marker to the scene camera: enabling or disabling it makes the camera behaviour
 * update its boundaries, and each frame the marker takes the camera's height. All of this goes
 * through CameraBehaviour, which may return null.
 */
#include "game/camera/camera_side_boundary.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "game/camera/side_scroller_camera_behaviour.hpp"

namespace veldgrim {

SideScrollerCameraBehaviour* CameraSideBoundary::CameraBehaviour() {
    SideScrollerCameraBehaviour* camera = _SideScrollerCameraBehaviour.Get();
    // Once per marker: the lookup runs every frame.
    if (!camera && !_ReportedMissingCamera) {
        // The flag is not cleared again, so a reference lost later is not reported a second time.
        _ReportedMissingCamera = true;
        vg::log::Error("There is no camera behaviour assigned to this script! (" + Object().Path() +
                       ")");
    }
    return camera;
}

void CameraSideBoundary::OnEnable() {
    if (auto* camera = CameraBehaviour()) camera->UpdateBoundaries();
}

void CameraSideBoundary::OnDisable() {
    // Passing itself tells the camera which marker is being switched off.
    if (auto* camera = CameraBehaviour()) camera->UpdateBoundaries(this);
}

void CameraSideBoundary::Update() {
    const SideScrollerCameraBehaviour* camera = CameraBehaviour();
    if (!camera) return;
    const float x = GetTransform().Position().x;
    // Only x is the marker's own; y comes from the camera and z is forced to 0.
    GetTransform().SetPosition({x, camera->GetTransform().Position().y, 0.0f});
}

void CameraSideBoundary::Describe(vg::TypeBuilder<CameraSideBoundary>& t) {
    t.Field("_Side", &CameraSideBoundary::_Side);
    t.Field("_SideScrollerCameraBehaviour", &CameraSideBoundary::_SideScrollerCameraBehaviour);
    t.Field("_Offset", &CameraSideBoundary::_Offset);
    t.Field("_Active", &CameraSideBoundary::_Active);
    t.Field("_Selected", &CameraSideBoundary::_Selected);
}

}  // namespace veldgrim

using veldgrim::CameraSideBoundary;

VG_COMPONENT(CameraSideBoundary, vg::Component) { CameraSideBoundary::Describe(t); }
