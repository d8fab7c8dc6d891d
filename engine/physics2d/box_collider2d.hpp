#pragma once
#include "engine/physics2d/collider2d.hpp"

namespace vg {

// A rectangle of `Size` centred on the offset; rotated and scaled with its object.
class BoxCollider2D : public Collider2D {
  public:
    glm::vec2 Size{1.0f, 1.0f};

  protected:
    void BuildShape(const glm::mat4& localToWorld, ColliderShape& out) const override;
    bool ShapeFieldsChanged() const override { return Size != builtSize_; }

  private:
    mutable glm::vec2 builtSize_{0.0f};
};

}  // namespace vg
