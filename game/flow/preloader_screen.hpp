#pragma once
// The loading screen: a full-screen overlay with a transparency group that fades in over the
// running scene, catches every tap while it is up and fades out over the new one. Its fades run
// on unscaled time, so they also run while the game is paused. It survives scene loads.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/tween/tween_handle.hpp"

namespace vg {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace vg

namespace veldgrim {

class PreloaderScreen : public vg::Component {
  public:
    static constexpr float kFadeSeconds = 1.0f;

    // The loading screen created last, while it lives.
    static PreloaderScreen* Instance() { return instance_.Get(); }

    vg::Ref<vg::CanvasGroup> CanvasGroup;
    // Stretched from the left edge to show the background load's progress (0 to 1).
    vg::Ref<vg::RectTransform> ProgressBar;
    // Exactly when the overlay is fully opaque.
    bool IsVisible = false;

    void Show();
    void Hide();
    void SetProgress(float progress);
    vg::Canvas* Canvas();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    friend struct PreloaderScreenDescription;
    void FadeTo(float alpha);
    void RefreshVisible();

    static inline vg::Ref<PreloaderScreen> instance_;
    vg::Ref<vg::Canvas> _Canvas;
    vg::TweenHandle _Fade;
};

}  // namespace veldgrim
