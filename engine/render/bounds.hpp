#pragma once
// An axis-aligned box in world space.
#include <glm/glm.hpp>

namespace vg {

struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};  // half the size

    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }
    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    glm::vec3 Size() const { return extents * 2.0f; }
    bool Contains(const glm::vec3& p) const {
        return glm::all(glm::lessThanEqual(Min(), p)) && glm::all(glm::lessThanEqual(p, Max()));
    }
    // Grows the box to hold `p`.
    void Encapsulate(const glm::vec3& p) {
        *this = FromMinMax(glm::min(Min(), p), glm::max(Max(), p));
    }
};

}  // namespace vg
