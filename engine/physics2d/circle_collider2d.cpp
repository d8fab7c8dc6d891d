/*
 * Places the circle's centre in the world and scales its radius by the longer of the matrix's x
 * and y axes.
 */
#include "engine/physics2d/circle_collider2d.hpp"

#include <algorithm>

#include "engine/core/fields.hpp"

namespace vg {

void CircleCollider2D::BuildShape(const glm::mat4& localToWorld, ColliderShape& out) const {
    builtRadius_ = Radius;
    // The column lengths are the scales whatever the rotation: scales 2 and 3 turn a Radius of 0.5
    // into 1.5.
    const float scale =
        std::max(glm::length(glm::vec2(localToWorld[0])), glm::length(glm::vec2(localToWorld[1])));
    out.SetCircle(ToWorld(localToWorld, {0.0f, 0.0f}), Radius * scale);
}

}  // namespace vg

using vg::CircleCollider2D;
VG_COMPONENT(CircleCollider2D, vg::Collider2D) { t.Field("Radius", &CircleCollider2D::Radius); }
