/*
 * Builds the collider's world shape from convex pieces of its outline, which are cached in local
 * space and transformed again on each build.
 */
#include "engine/physics2d/polygon_collider2d.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/physics2d/polygon_outline.hpp"

namespace vg {

void PolygonCollider2D::BuildShape(const glm::mat4& localToWorld, ColliderShape& out) const {
    if (!split_ || Points != builtPoints_) {
        // Remembering the points makes ShapeFieldsChanged return false again and limits the
        // warning to once per change of the outline. Moving the object reuses the pieces and skips
        // the costly split.
        builtPoints_ = Points;
        split_ = true;
        OutlineSplit split = SplitOutline(Points, b2_maxPolygonVertices);
        localPieces_ = std::move(split.pieces);
        if (!split.complete)
            log::Warning("PolygonCollider2D on '" + Object().Path() +
                         "': the outline has fewer than 3 distinct points or crosses itself; "
                         "the collider has no area");
    }
    std::vector<glm::vec2> world;
    for (const auto& piece : localPieces_) {
        world.clear();
        for (const glm::vec2& p : piece)
            world.push_back(ToWorld(localToWorld, p));
        out.AddConvex(world);
    }
}

}  // namespace vg

using vg::PolygonCollider2D;
VG_COMPONENT(PolygonCollider2D, vg::Collider2D) { t.Field("Points", &PolygonCollider2D::Points); }
