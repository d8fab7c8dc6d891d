/*
 * Keeps each collider's world-space shape as a lazily rebuilt cache and ties the collider's life
 * cycle to the physics world. The getters for shape, version, bounds and depth go through Refresh,
 * which calls the subclass's BuildShape only when the placement or the fields differ from the last
 * build. Enabling registers the collider, disabling removes it, and destruction sends the exits
 * still queued for it.
 */
#include "engine/physics2d/collider2d.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/physics_world2d.hpp"

namespace vg {
namespace {
uint64_t gNextCreationIndex = 1;
}

Collider2D::Collider2D() : creationIndex_(gNextCreationIndex++) {}

Collider2D::~Collider2D() {
    // Only reached while registered if the world skipped OnDisable; no callbacks from here.
    if (physics_) physics_->Forget(*this);
}

int Collider2D::Layer() const { return Object().Layer(); }

void Collider2D::Refresh() const {
    const Transform& t = GetTransform();
    // Cheap test first: an unchanged counter avoids fetching the matrix. Version 0 means never
    // built, so the first call gets past both tests.
    if (shapeVersion_ != 0 && t.WorldChanges() == builtChanges_ && Offset == builtOffset_ &&
        !ShapeFieldsChanged())
        return;
    const glm::mat4& m = t.LocalToWorld();
    builtChanges_ = t.WorldChanges();
    // The counter can advance while the matrix ends up equal. Returning here keeps the version, so
    // the physics world does not take the collider for moved.
    if (shapeVersion_ != 0 && m == builtMatrix_ && Offset == builtOffset_ && !ShapeFieldsChanged())
        return;
    shape_.Clear();
    BuildShape(m, shape_);
    builtMatrix_ = m;
    builtOffset_ = Offset;
    depth_ = m[3][2];
    ++shapeVersion_;
}

const ColliderShape& Collider2D::Shape() const {
    Refresh();
    return shape_;
}

uint64_t Collider2D::ShapeVersion() const {
    Refresh();
    return shapeVersion_;
}

bool Collider2D::OverlapPoint(glm::vec2 worldPoint) const { return Shape().TestPoint(worldPoint); }

Bounds2D Collider2D::Bounds() const {
    const ColliderShape& s = Shape();
    if (!s.Empty()) return s.Bounds();
    // Shape() has just refreshed, so builtMatrix_ is current even for an empty shape.
    glm::vec2 at(builtMatrix_[3]);
    return {at, at};
}

float Collider2D::Depth() const {
    Refresh();
    return depth_;
}

glm::vec2 Collider2D::ToWorld(const glm::mat4& localToWorld, glm::vec2 local) const {
    // The offset is added before the matrix, so it is scaled and rotated too: local x 0.5 with
    // offset 1 under scale 2 lands 3 from the object's origin.
    return glm::vec2(localToWorld * glm::vec4(local + Offset, 0.0f, 1.0f));
}

void Collider2D::OnEnable() { PhysicsWorld2D::Of(GetWorld()).Add(*this); }

void Collider2D::OnDisable() {
    if (physics_) physics_->Remove(*this);
}

void Collider2D::OnDestroy() {
    // Exits still waiting for the next fixed step go out now, while this collider exists.
    if (auto* physics = GetWorld().Service<PhysicsWorld2D>()) physics->FlushExitsOf(*this);
}

}  // namespace vg

using vg::Collider2D;
VG_COMPONENT(Collider2D, vg::Component) {
    t.Field("Offset", &Collider2D::Offset);
    t.Field("IsTrigger", &Collider2D::IsTrigger);
}
