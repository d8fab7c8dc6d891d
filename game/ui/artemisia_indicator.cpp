/*
 * Plays one flash per Trigger on an image that Awake leaves disabled. Flash is a routine that
 * chains the fade-in, the wait and the fade-out, and _Flash holds its handle so that a new trigger
 * can replace it.
 */
#include "game/ui/artemisia_indicator.hpp"

#include "engine/core/fields.hpp"
#include "engine/ui/image.hpp"
#include "game/debug/tuning_options.hpp"
#include "game/ui/ui_fades.hpp"

namespace veldgrim {

void ArtemisiaIndicator::Awake() {
    if (!_Image) _Image.Reset(GetComponent<vg::Image>());
    if (vg::Image* image = _Image.Get()) image->SetEnabled(false);
}

void ArtemisiaIndicator::Trigger() {
    StopRoutine(_Flash);
    // The previous routine is stopped first, so its pending fade-out cannot start in the middle of
    // the new flash.
    _Flash = StartRoutine(Flash());
}

vg::Routine ArtemisiaIndicator::Flash() {
    vg::Image* image = _Image.Get();
    if (!image) co_return;
    image->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    image->SetEnabled(true);
    vg::TweenHandle in = UiFades::GraphicAlpha(*image, 1.0f, 1.0f, vg::UpdateMode::Scaled);
    while (in.IsActive())
        co_await vg::NextFrame{};
    co_await vg::WaitSeconds{TuningOptions::Current().ArtemisiaVisibilityTime()};
    // The image is looked up again because it may have been destroyed while the routine waited.
    if (vg::Image* shown = _Image.Get())
        UiFades::GraphicAlpha(*shown, 0.0f, 1.0f, vg::UpdateMode::Scaled);
}

}  // namespace veldgrim

using veldgrim::ArtemisiaIndicator;

VG_COMPONENT(ArtemisiaIndicator, vg::Component) {
    t.Field("_Image", &ArtemisiaIndicator::_Image);
    t.Method("Trigger", &ArtemisiaIndicator::Trigger);
}
