/*
 * Turns the box's size and offset into four world-space corners and hands them to the shape as one
 * convex polygon.
 */
#include "engine/physics2d/box_collider2d.hpp"

#include <array>

#include "engine/core/fields.hpp"

namespace vg {

void BoxCollider2D::BuildShape(const glm::mat4& localToWorld, ColliderShape& out) const {
    builtSize_ = Size;
    const glm::vec2 h = Size * 0.5f;
    // The corners go round the outline, since AddConvex joins neighbours into edges. Size {2, 1}
    // gives local corners from {-1, -0.5} to {1, 0.5}.
    const std::array<glm::vec2, 4> corners{
        ToWorld(localToWorld, {-h.x, -h.y}), ToWorld(localToWorld, {h.x, -h.y}),
        ToWorld(localToWorld, {h.x, h.y}), ToWorld(localToWorld, {-h.x, h.y})};
    out.AddConvex(corners);  // a zero-sized box has no area and is refused
}

}  // namespace vg

using vg::BoxCollider2D;
VG_COMPONENT(BoxCollider2D, vg::Collider2D) { t.Field("Size", &BoxCollider2D::Size); }
