/*
 * Both physics callbacks, whatever object caused them, lead to ResetCamera, which changes two
 * components of the world's main camera: the horizontal follower goes off, then the swipe scroller
 * comes on. A component that the camera lacks is skipped.
 */
#include "game/camera/reset_camera_trigger.hpp"

#include "engine/core/fields.hpp"
#include "engine/render/camera.hpp"
#include "game/camera/camera_follow_horizontally.hpp"
#include "game/camera/side_scroller_camera_behaviour.hpp"

namespace veldgrim {

void ResetCameraTrigger::ResetCamera() {
    // An empty reference is looked up again on each call, so a trigger that found no main camera
    // can still work later.
    if (!_Camera) _Camera.Reset(vg::Camera::Main(GetWorld()));
    vg::Camera* camera = _Camera.Get();
    if (!camera) return;
    if (auto* follower = camera->GetComponent<CameraFollowHorizontally>())
        follower->SetIsEnabled(false);
    if (auto* scroller = camera->GetComponent<SideScrollerCameraBehaviour>())
        scroller->SetIsEnabled(true);
}

void ResetCameraTrigger::OnTriggerEnter2D(vg::Collider2D& /*other*/) { ResetCamera(); }

void ResetCameraTrigger::OnCollisionEnter2D(const vg::Collision2D& /*collision*/) { ResetCamera(); }

}  // namespace veldgrim

using veldgrim::ResetCameraTrigger;

VG_COMPONENT(ResetCameraTrigger, vg::Component) {
    t.Method("ResetCamera", &ResetCameraTrigger::ResetCamera);
}
