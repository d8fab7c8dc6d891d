#pragma once
// Sizes an orthographic camera so that the same width of the scene is visible on every screen
// shape, bars included.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Camera;
}  // namespace vg

namespace veldgrim {

class OrthoSizeCalculator : public vg::Component {
  public:
    void OnEnable() override { Recalculate(); }
    void Recalculate();

    static void Describe(vg::TypeBuilder<OrthoSizeCalculator>& t);

  private:
    vg::Camera* Camera();

    // Half the scene width that must be visible.
    float _HalfWidthTarget = 15.0f;
    vg::Ref<vg::Camera> _Camera;
};

}  // namespace veldgrim
