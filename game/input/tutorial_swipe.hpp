#pragma once
// Shows a new player, once, how far the scene scrolls: with the game paused it slides the camera
// to the left limit, to the right limit and back while a finger picture shows the gesture. Lives
// on the interface object "UI"; the UI controller calls Show() once the loading screen is gone.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/tween/tween_handle.hpp"

namespace vg {
class Canvas;
class CanvasGroup;
class Image;
}  // namespace vg

namespace veldgrim {

class CameraScrollLimits;

class TutorialSwipe : public vg::Component {
  public:
    // Build indices of the scenes that may show it: the first on screens narrower than 2:1, the
    // second on 2:1 and wider ones; the camera demo, whose point is the swipe, on any screen.
    static constexpr int kNarrowScreenScene = 3;
    static constexpr int kWideScreenScene = 5;
    static constexpr int kSwipeDemoScene = 2;
    static constexpr float kWideAspect = 2.0f;

    // Starts the tutorial unless it was played, the scene and screen do not call for it, or it
    // runs already.
    void Show();

    bool IsRunning() const { return _IsRunning; }
    float InternalFloat() const { return _InternalFloat; }
    void SetInternalFloat(float value) { _InternalFloat = value; }
    // The main camera's scroll limits, found on first use.
    CameraScrollLimits* CameraScroll();

    // Stopped before its end (the interface goes away with its scene), the tutorial hands the game
    // back unpaused.
    void OnDisable() override;

    template <class Visit>
    static void DescribeAuthored(Visit&& visit) {
        visit("_FingerImage", &TutorialSwipe::_FingerImage);
        visit("_PointImage", &TutorialSwipe::_PointImage);
        visit("_CanvasGroup", &TutorialSwipe::_CanvasGroup);
        visit("_Canvas", &TutorialSwipe::_Canvas);
    }

  private:
    bool ShouldShow() const;
    vg::Routine Driver();
    vg::Routine Tutorial();
    void Finish();

    // The tutorial's tweens move by hand, on unscaled time, so they play while the game is
    // paused and stand still while the pause panel is open.
    vg::TweenHandle Track(vg::TweenHandle tween);
    void StepTweens(float dt);
    vg::TweenHandle FadeGroup(float alpha, float seconds);
    vg::TweenHandle FadeImage(const vg::Ref<vg::Image>& image, float alpha, float seconds);
    vg::TweenHandle Interval(float seconds);
    vg::TweenHandle MoveCameraX(float x, float seconds);

    vg::Ref<vg::Image> _FingerImage;
    vg::Ref<vg::Image> _PointImage;
    vg::Ref<vg::CanvasGroup> _CanvasGroup;
    vg::Ref<vg::Canvas> _Canvas;
    bool _IsRunning = false;
    float _InternalFloat = 0;
    vg::Ref<CameraScrollLimits> _Camera;
    std::vector<vg::TweenHandle> _Tweens;
};

}  // namespace veldgrim
