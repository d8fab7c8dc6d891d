#pragma once
// Keeps a widget of the map's canvas on a corner of a sprite drawn by the map's camera (the close
// button on the parchment's top right), whatever the screen's shape: the canvas follows the
// screen, the parchment the camera.
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class MapCornerPin : public vg::Component {
  public:
    vg::Ref<vg::SpriteRenderer> _Target;
    // The corner, as a share of the sprite's bounds from its bottom left: (1, 1) is the top right.
    glm::vec2 _Corner{1.0f, 1.0f};
    // From the corner towards the sprite's middle, in map units.
    glm::vec2 _Inset{0.3f, 0.3f};

    void LateUpdate() override;
};

}  // namespace veldgrim
