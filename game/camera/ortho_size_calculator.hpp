#pragma once
// Sizes an orthographic camera so that the same width of the scene is visible on every screen
// shape, bars included. It sizes again in the frame the screen or the viewport changes (a window
// resized or switched to full screen).
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"

#include <glm/glm.hpp>

namespace vg {
class Camera;
}  // namespace vg

namespace veldgrim {

class OrthoSizeCalculator : public vg::Component {
  public:
    void OnEnable() override { Recalculate(); }
    void LateUpdate() override;
    void Recalculate();

    static void Describe(vg::TypeBuilder<OrthoSizeCalculator>& t);

  private:
    vg::Camera* Camera();

    // Half the scene width that must be visible.
    float _HalfWidthTarget = 15.0f;
    vg::Ref<vg::Camera> _Camera;
    // What the last size was computed for.
    glm::ivec2 sizedForScreen_{0, 0};
    glm::vec4 sizedForViewport_{0.0f};
};

}  // namespace veldgrim
