/*
 * Recomputes a sprite's position from the corners of a camera's view at Start and in each
 * LateUpdate. UpdatePosition takes the middle of the chosen edge, moves inward by half the
 * sprite's size so that the sprite lies inside the view, and then adds the offset. Its order
 * places it after the camera clamp, so it uses the corners of the current frame.
 */
#include "game/camera/snap_to_screen_edge.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/camera/camera_order.hpp"

namespace veldgrim {

vg::SpriteRenderer* SnapToScreenEdge::SpriteRenderer() {
    if (!_SpriteRenderer) _SpriteRenderer.Reset(GetComponent<vg::SpriteRenderer>());
    return _SpriteRenderer.Get();
}

void SnapToScreenEdge::UpdatePosition() {
    vg::Camera* camera = _ScreenCamera.Get();
    // There is no fallback to the main camera: without an assigned one the object keeps its
    // position.
    if (!camera) return;
    _CameraBorder = CameraBorder::Of(*camera);
    const CameraBorder& b = _CameraBorder;
    vg::SpriteRenderer* sprite = SpriteRenderer();
    // Without a sprite renderer the size is zero, so the object's own position lands on the edge
    // line.
    const glm::vec3 s = sprite ? sprite->GetBounds().Size() : glm::vec3(0.0f);
    glm::vec2 p;
    switch (_SnapEdge) {
        case Edge::Top:
            // With upper corners at (-8, 5) and (8, 5) and a sprite 2 high this gives (0, 4).
            p = {(b.TopLeftPoint.x + b.TopRightPoint.x) / 2.0f, b.TopLeftPoint.y - s.y / 2.0f};
            break;
        case Edge::Left:
            p = {b.TopLeftPoint.x + s.x / 2.0f, (b.TopLeftPoint.y + b.BottomLeftPoint.y) / 2.0f};
            break;
        case Edge::Right:
            p = {b.TopRightPoint.x - s.x / 2.0f, (b.TopRightPoint.y + b.BottomRightPoint.y) / 2.0f};
            break;
        case Edge::Bottom:
            p = {(b.BottomLeftPoint.x + b.BottomRightPoint.x) / 2.0f,
                 b.BottomLeftPoint.y + s.y / 2.0f};
            break;
        default:
            vg::log::Error("SnapToScreenEdge on '" + Object().Path() + "': edge value " +
                           std::to_string(static_cast<int>(_SnapEdge)) +
                           " is out of range (Top, Left, Right or Bottom)");
            return;
    }
    p += _Offset;
    // The depth is set to 0 on each update, whatever z the object had before.
    GetTransform().SetPosition({p.x, p.y, 0.0f});
}

void SnapToScreenEdge::Describe(vg::TypeBuilder<SnapToScreenEdge>& t) {
    t.Field("_ScreenCamera", &SnapToScreenEdge::_ScreenCamera);
    t.Field("_SnapEdge", &SnapToScreenEdge::_SnapEdge);
    t.Field("_Offset", &SnapToScreenEdge::_Offset);
    t.Field("_CameraBorder", &SnapToScreenEdge::_CameraBorder);
    t.Method("UpdatePosition", &SnapToScreenEdge::UpdatePosition);
    t.Order(kAfterCameraClampOrder);
}

}  // namespace veldgrim

using veldgrim::CameraBorder;
using veldgrim::SnapToScreenEdge;

// The record first: the component's field names it.
VG_RECORD(CameraBorder) {
    t.Field("TopLeftPoint", &CameraBorder::TopLeftPoint);
    t.Field("BottomLeftPoint", &CameraBorder::BottomLeftPoint);
    t.Field("BottomRightPoint", &CameraBorder::BottomRightPoint);
    t.Field("TopRightPoint", &CameraBorder::TopRightPoint);
}

VG_COMPONENT(SnapToScreenEdge, vg::Component) { SnapToScreenEdge::Describe(t); }
