#pragma once
// A region picture of the map, faded in and out on unscaled time.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/tween/tween_handle.hpp"

namespace vg {
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class MapLand : public vg::Component {
  public:
    // The one on the same object when not set.
    vg::Ref<vg::SpriteRenderer> _SpriteRenderer;

    void SetVisibility(float alpha, float time, float delay);
    void KillTween();

    void Awake() override;
    void Start() override;

  private:
    vg::TweenHandle _Fade;
};

}  // namespace veldgrim
