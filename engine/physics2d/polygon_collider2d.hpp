#pragma once
#include <vector>

#include "engine/physics2d/collider2d.hpp"

namespace vg {

// A closed outline of local points (offset applied), convex or not, either winding. An outline
// that crosses itself, or has one or two points, has no area (with a warning naming the object).
class PolygonCollider2D : public Collider2D {
  public:
    std::vector<glm::vec2> Points;

  protected:
    void BuildShape(const glm::mat4& localToWorld, ColliderShape& out) const override;
    bool ShapeFieldsChanged() const override { return Points != builtPoints_; }

  private:
    mutable std::vector<glm::vec2> builtPoints_;
    // Convex pieces of the outline in local space; split again only when the points change (an
    // affine transform keeps pieces convex).
    mutable std::vector<std::vector<glm::vec2>> localPieces_;
    mutable bool split_ = false;
};

}  // namespace vg
