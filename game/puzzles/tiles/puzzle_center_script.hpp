#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Camera;
}  // namespace vg

namespace veldgrim {

// Keeps an object centred on a camera, at an offset, after everything else moved this frame.
class PuzzleCenterScript : public vg::Component {
  public:
    vg::Ref<vg::Camera> _MyCamera;
    glm::vec2 _Offset{0.0f};

    void LateUpdate() override;
};

}  // namespace veldgrim
