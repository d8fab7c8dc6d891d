#pragma once
// The full-screen spinner shown while the cloud copy downloads after a sign-in, when the device
// has no progress of its own for the player. The game controller hides it when the download is
// settled; it hides itself after its time limit.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/tween/tween_handle.hpp"

namespace vg {
class CanvasGroup;
class RectTransform;
}  // namespace vg

namespace veldgrim {

class CloudLoader : public vg::Component {
  public:
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kDegreesPerSecond = 100.0f;

    vg::Ref<vg::CanvasGroup> _CanvasGroup;
    vg::Ref<vg::RectTransform> _Rotator;
    // Seconds of unscaled time the spinner stays at most.
    float _TimeLimit = 10;
    float _TimeElapsed = 0;

    void Show();
    void Hide();

    bool Spinning() const { return spinner_.IsRunning(); }

  private:
    vg::Routine Spin();
    vg::TweenHandle Fade(float alpha);

    vg::RoutineHandle spinner_;
    vg::TweenHandle fade_;
};

}  // namespace veldgrim
