#pragma once
#include "engine/physics2d/collider2d.hpp"

namespace vg {

// A circle around the offset. Under uneven scale the radius follows the larger of the x and y
// scales: a circle stays a circle.
class CircleCollider2D : public Collider2D {
  public:
    float Radius = 0.5f;

  protected:
    void BuildShape(const glm::mat4& localToWorld, ColliderShape& out) const override;
    bool ShapeFieldsChanged() const override { return Radius != builtRadius_; }

  private:
    mutable float builtRadius_ = 0;
};

}  // namespace vg
