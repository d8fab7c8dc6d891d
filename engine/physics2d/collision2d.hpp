#pragma once
// What a collision callback receives. Pointers are valid during the callback only; keep a
// Ref<Collider2D> to hold on to the other collider.
#include <box2d/b2_common.h>
#include <glm/glm.hpp>

namespace vg {

class Collider2D;
class SceneObject;

struct Collision2D {
    Collider2D* collider = nullptr;     // the other object's collider
    Collider2D* ownCollider = nullptr;  // the receiving object's collider in this contact
    // Where the shapes meet and the unit normal pointing from the other collider towards the own
    // one (the way out for the receiver). None on exit.
    int contactCount = 0;
    glm::vec2 points[b2_maxManifoldPoints]{};
    glm::vec2 normal{0.0f};

    SceneObject& Other() const;  // the other collider's object
};

}  // namespace vg
