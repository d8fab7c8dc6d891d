/*
 * Narrows the camera's viewport to a centred part of the screen. ForceDesignAspectRatio notes the
 * screen size, resets the rectangle, then uses ScaleHeight to choose between letterbox and
 * pillarbox, each applied only if enabled. RefitIfScreenChanged repeats the fit when the size no
 * longer matches the noted one.
 */
#include "game/camera/aspect_ratio_helper.hpp"

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"

namespace veldgrim {

vg::Camera* AspectRatioHelper::Camera() {
    if (!_Camera) _Camera.Reset(GetComponent<vg::Camera>());
    return _Camera.Get();
}

float AspectRatioHelper::CurrentAspect() const {
    const glm::ivec2 screen = GetWorld().App().ScreenSize();
    // A height of zero would divide by zero, so it counts as square.
    return screen.y > 0 ? static_cast<float>(screen.x) / static_cast<float>(screen.y) : 1.0f;
}

void AspectRatioHelper::Awake() {
    if (_ForceDesignAspectOnAwake) ForceDesignAspectRatio();
}

void AspectRatioHelper::RefitIfScreenChanged() {
    const glm::ivec2 screen = GetWorld().App().ScreenSize();
    // While fittedFor_ is (0, 0) no fit has been made, and the viewport is left alone.
    if (fittedFor_ != glm::ivec2(0, 0) && fittedFor_ != screen) ForceDesignAspectRatio();
}

void AspectRatioHelper::ForceDesignAspectRatio() {
    fittedFor_ = GetWorld().App().ScreenSize();
    // Without the reset, an earlier fit would stay when the needed kind of bars is disabled.
    ResetRect();
    if (ScaleHeight() < 1.0f) {
        if (_Letterbox) MakeLetterbox();
    } else if (_Pillarbox) {
        MakePillarbox();
    }
}

void AspectRatioHelper::ResetRect() {
    if (vg::Camera* camera = Camera()) camera->ViewportRect = {0.0f, 0.0f, 1.0f, 1.0f};
}

void AspectRatioHelper::MakeLetterbox() {
    const float r = ScaleHeight();
    // With r = 0.75 the view starts at 0.125 and leaves equal strips above and below.
    if (vg::Camera* camera = Camera()) camera->ViewportRect = {0.0f, (1.0f - r) / 2.0f, 1.0f, r};
}

void AspectRatioHelper::MakePillarbox() {
    // A ScaleHeight of 1.25 gives w = 0.8 and x = 0.1; exactly 1 gives the full screen.
    const float w = 1.0f / ScaleHeight();
    if (vg::Camera* camera = Camera()) camera->ViewportRect = {(1.0f - w) / 2.0f, 0.0f, w, 1.0f};
}

void AspectRatioHelper::Describe(vg::TypeBuilder<AspectRatioHelper>& t) {
    t.Field("_DesignWidth", &AspectRatioHelper::_DesignWidth);
    t.Field("_DesignHeight", &AspectRatioHelper::_DesignHeight);
    t.Field("_Pillarbox", &AspectRatioHelper::_Pillarbox);
    t.Field("_Letterbox", &AspectRatioHelper::_Letterbox);
    t.Field("_ForceDesignAspectOnAwake", &AspectRatioHelper::_ForceDesignAspectOnAwake);
    t.Method("ForceDesignAspectRatio", &AspectRatioHelper::ForceDesignAspectRatio);
    t.Method("ResetRect", &AspectRatioHelper::ResetRect);
    t.Method("MakeLetterbox", &AspectRatioHelper::MakeLetterbox);
    t.Method("MakePillarbox", &AspectRatioHelper::MakePillarbox);
}

}  // namespace veldgrim

using veldgrim::AspectRatioHelper;

VG_COMPONENT(AspectRatioHelper, vg::Component) { AspectRatioHelper::Describe(t); }
