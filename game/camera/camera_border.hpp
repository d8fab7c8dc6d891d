#pragma once
// The corners of a camera's view in world space, at depth 0.
#include <glm/glm.hpp>

namespace vg {
class Camera;
}  // namespace vg

namespace veldgrim {

struct CameraBorder {
    glm::vec3 TopLeftPoint{0.0f};
    glm::vec3 BottomLeftPoint{0.0f};
    glm::vec3 BottomRightPoint{0.0f};
    glm::vec3 TopRightPoint{0.0f};

    static CameraBorder Of(const vg::Camera& camera);
};

}  // namespace veldgrim
