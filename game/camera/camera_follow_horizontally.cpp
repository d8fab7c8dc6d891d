/*
 * Moves its object's x towards a target's x plus an offset, leaving y and z alone. Without a
 * target it stays put.
 */
#include "game/camera/camera_follow_horizontally.hpp"

#include <algorithm>

#include "engine/core/scene_object.hpp"

namespace veldgrim {

void CameraFollowHorizontally::Update() {
    const vg::SceneObject* target = _Target.Get();
    if (!target) return;
    glm::vec3 p = GetTransform().Position();
    const float goal = target->GetTransform().Position().x + _Offset;
    // The clamp prevents overshooting the goal. With 0.25 and a gap of 8, the first frame moves 2
    // and the next 1.5.
    p.x += (goal - p.x) * std::clamp(_SmoothSpeed, 0.0f, 1.0f);
    GetTransform().SetPosition(p);
}

void CameraFollowHorizontally::Describe(vg::TypeBuilder<CameraFollowHorizontally>& t) {
    t.Field("_Target", &CameraFollowHorizontally::_Target);
    t.Field("_SmoothSpeed", &CameraFollowHorizontally::_SmoothSpeed);
    t.Field("_Offset", &CameraFollowHorizontally::_Offset);
}

}  // namespace veldgrim

using veldgrim::CameraFollowHorizontally;

VG_COMPONENT(CameraFollowHorizontally, vg::Component) { CameraFollowHorizontally::Describe(t); }
