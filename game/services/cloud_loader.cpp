/*
 * Fades a spinner in and out and turns it while it waits. Show activates the object and starts
 * Spin again from zero; Hide fades to transparent and only then stops the routine and deactivates
 * the object. Spin calls Hide itself once the time limit is reached. Both fades share one handle,
 * so starting one ends the other.
 */
#include "game/services/cloud_loader.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/object_tweens.hpp"
#include "engine/tween/widget_tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace veldgrim {

void CloudLoader::Show() {
    Object().SetActive(true);
    Fade(1);
    _TimeElapsed = 0;
    StopRoutine(spinner_);
    spinner_ = StartRoutine(Spin());
}

void CloudLoader::Hide() {
    if (!Object().ActiveInHierarchy()) return;
    // The fade finishes after this call has returned, so its callback checks that the component
    // still exists.
    vg::Ref<CloudLoader> self(this);
    Fade(0).OnComplete([self] {
        if (!self) return;
        self->StopRoutine(self->spinner_);
        self->Object().SetActive(false);
    });
}

vg::Routine CloudLoader::Spin() {
    while (_TimeElapsed < _TimeLimit) {
        const float dt = GetWorld().GetTime().unscaledDeltaTime;
        _TimeElapsed += dt;
        if (vg::RectTransform* rotator = _Rotator.Get()) {
            glm::vec3 angles = rotator->GetTransform().LocalEulerAngles();
            // At 60 frames per second this is about 1.67 degrees a frame.
            angles.z -= kDegreesPerSecond * dt;
            rotator->GetTransform().SetLocalEulerAngles(angles);
        }
        co_await vg::NextFrame{};
    }
    Hide();
    vg::log::Warning("Couldn't establish connection with cloud...");
}

vg::TweenHandle CloudLoader::Fade(float alpha) {
    fade_.Kill();
    vg::CanvasGroup* group = _CanvasGroup.Get();
    // Without a group the fade is a plain wait of the same length.
    fade_ =
        group
            ? vg::Tweens::Fade(*group, alpha, kFadeSeconds)
            : vg::Tweens::Of(GetWorld()).To([] { return 0.0f; }, [](float) {}, 1.0f, kFadeSeconds);
    // Unscaled time keeps the fade running while the game's time scale is zero.
    fade_.SetUpdate(vg::UpdateMode::Unscaled).SetTarget(this);
    return fade_;
}

}  // namespace veldgrim

using veldgrim::CloudLoader;

VG_COMPONENT(CloudLoader, vg::Component) {
    t.Field("_CanvasGroup", &CloudLoader::_CanvasGroup);
    t.Field("_Rotator", &CloudLoader::_Rotator);
    t.Field("_TimeLimit", &CloudLoader::_TimeLimit);
    t.Field("_TimeElapsed", &CloudLoader::_TimeElapsed);
    t.Method("Show", &CloudLoader::Show);
    t.Method("Hide", &CloudLoader::Hide);
}
