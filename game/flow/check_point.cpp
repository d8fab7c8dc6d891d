/*
 * When the object named "PlayerCol" enters, the death handler gets this object as its restart
 * point, replacing the one recorded before.
 */
#include "game/flow/check_point.hpp"

#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/walking/hero/chlopek_is_die.hpp"

namespace veldgrim {

void CheckPoint::OnTriggerEnter2D(vg::Collider2D& other) {
    if (other.Object().Name() != "PlayerCol") return;
    ChlopekIsDie* death = Chlop.Get();
    if (!death) return;
    death->CheckedPoint = true;
    death->PlayerCheckPoint.Reset(&Object());
    const auto& children = GetTransform().Children();
    // Without a child the camera reference is cleared, so an earlier checkpoint's camera position
    // is not kept with this one.
    death->CameraCheckpoint.Reset(children.empty() ? nullptr : children.front());
}

VG_COMPONENT(CheckPoint, vg::Component) { t.Field("Chlop", &CheckPoint::Chlop); }

}  // namespace veldgrim
