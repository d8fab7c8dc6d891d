/*
 * Runs the loading overlay as a single shared instance that outlives scene changes. Show and Hide
 * start opposite fades of the same transparency group, and IsVisible is recomputed from the
 * group's actual alpha, so a caller can wait for full cover before going on.
 */
#include "game/flow/preloader_screen.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/object_tweens.hpp"
#include "engine/tween/widget_tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace veldgrim {

void PreloaderScreen::Awake() {
    instance_.Reset(this);
    vg::SceneObject* root = &Object();
    // The topmost ancestor is the object kept across loads, so the parents that hold this screen
    // stay with it.
    while (vg::SceneObject* parent = root->GetTransform().Parent())
        root = parent;
    GetWorld().DontDestroyOnLoad(*root);
    IsVisible = false;
}

void PreloaderScreen::OnDestroy() {
    _Fade.Kill();
    // A newer screen may have registered itself meanwhile; destroying an older one must not clear
    // that entry.
    if (instance_.Get() == this) instance_.Reset();
}

vg::Canvas* PreloaderScreen::Canvas() {
    if (!_Canvas) _Canvas.Reset(GetComponent<vg::Canvas>());
    return _Canvas.Get();
}

void PreloaderScreen::Update() {
    // This canvas outlives the scenes that supply its cameras, so an empty reference is filled
    // with the current main camera.
    if (vg::Canvas* canvas = Canvas(); canvas && !canvas->WorldCamera)
        canvas->WorldCamera.Reset(vg::Camera::Main(GetWorld()));
    RefreshVisible();
}

void PreloaderScreen::RefreshVisible() {
    const vg::CanvasGroup* group = CanvasGroup.Get();
    // The tolerance is so small that only an alpha of exactly 1 passes; 0.999 does not. Without a
    // group the result is false.
    IsVisible = group && std::abs(group->Alpha - 1.0f) < std::numeric_limits<float>::min();
}

void PreloaderScreen::Show() {
    if (vg::CanvasGroup* group = CanvasGroup.Get()) group->BlocksRaycasts = true;
    // A show during an uncovering must not read the flag of the last opaque frame.
    RefreshVisible();
    FadeTo(1);
}

void PreloaderScreen::Hide() {
    FadeTo(0);
    // Taps pass through from the start of the fade-out, not from its end.
    if (vg::CanvasGroup* group = CanvasGroup.Get()) group->BlocksRaycasts = false;
}

void PreloaderScreen::SetProgress(float progress) {
    vg::RectTransform* bar = ProgressBar.Get();
    if (!bar) return;
    bar->AnchorMin.x = 0;
    bar->AnchorMax.x = std::clamp(progress, 0.0f, 1.0f);
}

void PreloaderScreen::FadeTo(float alpha) {
    // Stopped first so that two fades never pull the alpha in opposite directions.
    _Fade.Kill();
    vg::CanvasGroup* group = CanvasGroup.Get();
    if (!group) return;
    _Fade = vg::Tweens::Fade(*group, alpha, kFadeSeconds)
                .SetUpdate(vg::UpdateMode::Unscaled)
                .SetTarget(this);
}

struct PreloaderScreenDescription {
    static void Describe(vg::TypeBuilder<PreloaderScreen>& t) {
        using P = PreloaderScreen;
        t.Field("CanvasGroup", &P::CanvasGroup);
        t.Field("ProgressBar", &P::ProgressBar);
        t.Field("IsVisible", &P::IsVisible);
        t.Method("Show", &P::Show);
        t.Method("Hide", &P::Hide);
    }
};

VG_COMPONENT(PreloaderScreen, vg::Component) { PreloaderScreenDescription::Describe(t); }

}  // namespace veldgrim
