#include "game/camera/ortho_size_calculator.hpp"

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "game/camera/aspect_ratio_helper.hpp"

namespace veldgrim {

vg::Camera* OrthoSizeCalculator::Camera() {
    if (!_Camera) _Camera.Reset(GetComponent<vg::Camera>());
    return _Camera.Get();
}

void OrthoSizeCalculator::LateUpdate() {
    // The bars first: the size depends on the viewport they leave.
    if (auto* bars = GetComponent<AspectRatioHelper>()) bars->RefitIfScreenChanged();
    const vg::Camera* camera = Camera();
    if (camera && (GetWorld().App().ScreenSize() != sizedForScreen_ ||
                   camera->ViewportRect != sizedForViewport_))
        Recalculate();
}

void OrthoSizeCalculator::Recalculate() {
    vg::Camera* camera = Camera();
    const glm::ivec2 screen = GetWorld().App().ScreenSize();
    const glm::vec4& viewport = camera ? camera->ViewportRect : glm::vec4(0.0f);
    // A degenerate screen or viewport would make the size infinite: keep the last good one.
    if (!camera || screen.x <= 0 || screen.y <= 0 || viewport.z <= 0.0f || viewport.w <= 0.0f)
        return;
    const float screenAspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
    // The viewport's height counts too: under letterbox bars the view is wider than the screen
    // shape, and leaving it out would show more than the target width.
    camera->OrthographicSize = _HalfWidthTarget / screenAspect * (viewport.w / viewport.z);
    sizedForScreen_ = screen;
    sizedForViewport_ = viewport;
}

void OrthoSizeCalculator::Describe(vg::TypeBuilder<OrthoSizeCalculator>& t) {
    t.Field("_HalfWidthTarget", &OrthoSizeCalculator::_HalfWidthTarget);
    t.Method("Recalculate", &OrthoSizeCalculator::Recalculate);
}

}  // namespace veldgrim

using veldgrim::OrthoSizeCalculator;

VG_COMPONENT(OrthoSizeCalculator, vg::Component) { OrthoSizeCalculator::Describe(t); }
