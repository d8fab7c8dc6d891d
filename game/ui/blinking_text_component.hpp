#pragma once
// A caption that fades in and out on unscaled time (the cutscene skip hint), so it also works
// while the game is paused.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/tween/tween_handle.hpp"

namespace vg {
class Text;
}  // namespace vg

namespace veldgrim {

class BlinkingTextComponent : public vg::Component {
  public:
    vg::Ref<vg::Text> _Text;
    float _FadeInDuration = 0.5f;
    // A fade-in takes half of it.
    float _BlinkTime = 1.5f;
    float _FadeOutDuration = 0.5f;
    float _FadeMin = 0.3f;
    float _FadeMax = 0.8f;

    void Show();
    void Hide();
    void MakeTransparent();

  private:
    vg::TweenHandle _Fade;
};

}  // namespace veldgrim
