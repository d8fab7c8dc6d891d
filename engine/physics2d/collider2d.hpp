#pragma once
// Colliders: 2D areas on scene objects for trigger and collision contacts, point and ray queries
// and pointer events. The shape follows the object's world transform (position, z rotation,
// scale); the layer is the object's.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/physics2d/bounds2d.hpp"
#include "engine/physics2d/collider_shape.hpp"

namespace vg {

class PhysicsWorld2D;

class Collider2D : public Component {
  public:
    Collider2D();
    ~Collider2D() override;

    // Fields (read from scene data).
    glm::vec2 Offset{0.0f};  // shape centre in the object's local space
    bool IsTrigger = false;

    int Layer() const;
    // Whether the shape, as placed now, contains the world point (enabled or not).
    bool OverlapPoint(glm::vec2 worldPoint) const;
    // World bounds of the shape as placed now; a shape without area has empty bounds at its object.
    Bounds2D Bounds() const;
    // World z of the object: queries list nearer colliders (smaller z) first.
    float Depth() const;
    // Order of creation among colliders, the tie-break of query results.
    uint64_t CreationIndex() const { return creationIndex_; }

    // World-space geometry, rebuilt when the transform or the shape's fields changed.
    const ColliderShape& Shape() const;
    // Counts rebuilds, so the physics world knows when to move its broad-phase entry.
    uint64_t ShapeVersion() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    // Fills `out` (already cleared) with the shape in world space.
    virtual void BuildShape(const glm::mat4& localToWorld, ColliderShape& out) const = 0;
    // True when the subclass's shape fields differ from those of the last BuildShape.
    virtual bool ShapeFieldsChanged() const = 0;
    // Places a local point (offset applied) in the world plane.
    glm::vec2 ToWorld(const glm::mat4& localToWorld, glm::vec2 local) const;

  private:
    friend class PhysicsWorld2D;
    void Refresh() const;
    // The shape was built, and from the fields as they are now (the transform aside).
    bool BuiltFromCurrentFields() const {
        return shapeVersion_ != 0 && Offset == builtOffset_ && !ShapeFieldsChanged();
    }

    mutable ColliderShape shape_;
    mutable glm::mat4 builtMatrix_{0.0f};
    mutable glm::vec2 builtOffset_{0.0f};
    mutable uint64_t builtChanges_ = 0;  // the transform's WorldChanges() at the last check
    mutable uint64_t shapeVersion_ = 0;
    mutable float depth_ = 0;
    uint64_t creationIndex_;
    // Set while registered with a physics world (between OnEnable and OnDisable).
    PhysicsWorld2D* physics_ = nullptr;
    int slot_ = -1;
};

}  // namespace vg
