#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Camera;
}  // namespace vg

namespace veldgrim {

class CoinPuzzle;

// Keeps an object centred on a camera, at an offset, after everything else moved this frame. A
// release on it closes the coin puzzle it stands in front of, when it has one.
class PuzzleCenterScript : public vg::Component {
  public:
    vg::Ref<vg::Camera> _MyCamera;
    glm::vec2 _Offset{0.0f};
    vg::Ref<CoinPuzzle> _CoinPuzzle;

    void LateUpdate() override;
    void OnPointerUp() override;
};

}  // namespace veldgrim
