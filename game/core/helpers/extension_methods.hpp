#pragma once
#include <glm/glm.hpp>

namespace vg {
class Camera;
}  // namespace vg

namespace veldgrim::ExtensionMethods {

// Both ends included.
inline bool IsBetween(float value, float left, float right) {
    return left <= value && value <= right;
}

// Half the width and height of the area an orthographic camera shows, in world units. Any other
// camera has none: logs an error and gives (0, 0).
glm::vec2 Extents(const vg::Camera& camera);
// The corners of that area: the camera's position minus and plus Extents.
glm::vec2 BoundsMin(const vg::Camera& camera);
glm::vec2 BoundsMax(const vg::Camera& camera);

}  // namespace veldgrim::ExtensionMethods
