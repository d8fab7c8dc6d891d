#pragma once
// The world-space geometry of one collider: a circle or a set of convex polygons (a concave
// outline is split into triangles), held as Box2D shapes for its point, ray and overlap tests.
#include <span>
#include <vector>

#include <box2d/box2d.h>
#include <glm/glm.hpp>

#include "engine/physics2d/bounds2d.hpp"

namespace vg {

struct ShapeRayHit {
    float fraction = 0;  // of the segment p1 → p2
    glm::vec2 normal{0.0f};
};

struct ShapeContact {
    int pointCount = 0;
    glm::vec2 points[b2_maxManifoldPoints]{};
    glm::vec2 normal{0.0f};  // from the first shape towards the second
};

class ColliderShape {
  public:
    void Clear();
    void SetCircle(glm::vec2 centre, float radius);
    // A convex outline, either winding, at most b2_maxPolygonVertices points. Degenerate outlines
    // (no area, a repeated point) are refused: false, and the shape stays as it was.
    bool AddConvex(std::span<const glm::vec2> points);

    bool Empty() const { return polygons_.empty() && !hasCircle_; }
    // Undefined (zero) when empty.
    const b2AABB& Aabb() const { return aabb_; }
    Bounds2D Bounds() const;

    bool TestPoint(glm::vec2 p) const;
    // Nearest entry of the segment into the shape; a segment starting inside does not count.
    bool RayCast(glm::vec2 p1, glm::vec2 p2, ShapeRayHit& hit) const;
    bool Overlaps(const ColliderShape& other) const;
    // Contact points and normal of two overlapping shapes; pointCount 0 when they only touch.
    ShapeContact ContactWith(const ColliderShape& other) const;

  private:
    template <class F>
    void ForEachPiece(F&& f) const;
    void Grow(const b2AABB& box);

    std::vector<b2PolygonShape> polygons_;
    std::vector<b2AABB> polygonAabbs_;
    b2CircleShape circle_;
    bool hasCircle_ = false;
    b2AABB aabb_{};
};

}  // namespace vg
