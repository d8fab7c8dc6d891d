#pragma once
#include <glm/glm.hpp>

namespace vg {

class Collider2D;

// One hit of a ray query. The collider pointer is valid within the frame only.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    glm::vec2 point{0.0f};
    // Surface normal at the hit; a ray that starts inside a collider hits it at distance 0 with the
    // normal against the ray's direction.
    glm::vec2 normal{0.0f};
    float distance = 0;  // world units from the origin
    float fraction = 0;  // of the queried distance

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace vg
