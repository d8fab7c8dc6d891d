/*
 * Stores a rectangle as two corners and derives the rest; nothing sorts them, so min must not
 * exceed max or Contains rejects every point.
 */
#pragma once
#include <glm/glm.hpp>

namespace vg {

// An axis-aligned rectangle in world units.
struct Bounds2D {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 Center() const { return (min + max) * 0.5f; }
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Extents() const { return (max - min) * 0.5f; }
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

}  // namespace vg
