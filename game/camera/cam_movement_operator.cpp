/*
 * Watches which edge the hero has entered and sends the camera to the point paired with that edge.
 * Start asks for the opening point; Update then polls the path mover and leaves the gliding to the
 * forced-movement component.
 */
#include "game/camera/cam_movement_operator.hpp"

#include <algorithm>

#include "engine/physics2d/collider2d.hpp"
#include "game/camera/camera_forced_movement.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

void CamMovementOperator::Start() {
    if (CameraForcedMovement* camera = ForceCam.Get()) camera->MoveCameraTo(StartingCamPos);
}

void CamMovementOperator::Update() {
    CameraForcedMovement* camera = ForceCam.Get();
    const PathMover* mover = PlayerMover.Get();
    if (!camera || !mover) return;
    const Edge* entered = mover->EnteredEdge.Get();
    if (!entered) return;
    // The lists are paired by index, so surplus entries of the longer one are ignored.
    const size_t n = std::min(TriggeringPlayerPositions.size(), CamPositions.size());
    for (size_t i = 0; i < n; ++i) {
        if (TriggeringPlayerPositions[i].Get() != entered) continue;
        // Repeated each frame on the edge: once the camera is there, every new arrival resets the
        // delay, so it cannot run out until the hero leaves.
        camera->MoveCameraTo(CamPositions[i]);
        // Index 0 leaves the collider alone; the first match at 1 or higher switches it off, once.
        if (i > 0 && !_Switched) {
            _Switched = true;
            if (vg::Collider2D* collider = ColliderToDisable.Get()) collider->SetEnabled(false);
        }
    }
}

void CamMovementOperator::Describe(vg::TypeBuilder<CamMovementOperator>& t) {
    t.Field("ForceCam", &CamMovementOperator::ForceCam);
    t.Field("PlayerMover", &CamMovementOperator::PlayerMover);
    t.Field("StartingCamPos", &CamMovementOperator::StartingCamPos);
    t.Field("TriggeringPlayerPositions", &CamMovementOperator::TriggeringPlayerPositions);
    t.Field("CamPositions", &CamMovementOperator::CamPositions);
    t.Field("ColliderToDisable", &CamMovementOperator::ColliderToDisable);
    t.Field("_Switched", &CamMovementOperator::_Switched);
}

}  // namespace veldgrim

using veldgrim::CamMovementOperator;

VG_COMPONENT(CamMovementOperator, vg::Component) { CamMovementOperator::Describe(t); }
