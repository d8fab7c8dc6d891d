/*
 * Runs a small state machine over the primary pointer once a frame, with all its memory in
 * SwipeData. Press, hold and release are tested in that order and not as alternatives, so one pass
 * can arm, start, report and end a swipe. Listeners receive the points through the three events,
 * while others ask IsProcessing.
 */
#include "game/input/swipe_component.hpp"

#include <cmath>

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/debug/tuning_options.hpp"

namespace veldgrim {

glm::vec2 SwipeComponent::FixTouchDelta(glm::vec2 touchDelta, float touchDeltaTime,
                                        float frameDeltaTime) {
    // A movement of 10 pixels over 0.02 s becomes 5 for a frame of 0.01 s. A touch time of zero
    // makes the factor infinite or NaN, and the movement is returned as it came.
    const float factor = frameDeltaTime / touchDeltaTime;
    return std::isfinite(factor) ? touchDelta * factor : touchDelta;
}

void SwipeComponent::ResetPoints() {
    _SwipeData.SwipeStart = _SwipeData.SwipeCurrent = _SwipeData.SwipeEnd = glm::vec2(0.0f);
}

float SwipeComponent::ScaledOffsetX(float pixels) const {
    const int width = GetWorld().App().ScreenWidth();
    // A screen of no width has nothing to scroll across.
    if (width <= 0) return 0;
    // On a screen 1920 pixels wide with a velocity of 20, 192 pixels give 0.1 * 20 = 2 units.
    return pixels / static_cast<float>(width) *
           static_cast<float>(TuningOptions::Current().SwipeVelocity());
}

void SwipeComponent::LateUpdate() {
    if (!_Enabled) {
        ResetPoints();
        return;
    }
    const vg::Input& input = GetWorld().GetInput();
    const glm::vec2 pointer = input.PointerPosition();
    SwipeData& d = _SwipeData;

    if (input.PointerPressed()) {
        d.SwipeInitialized = true;
        d.SwipeStart = d.SwipeCurrent = d.SwipeEnd = pointer;
    }
    if (input.PointerHeld()) {
        d.SwipeEnd = pointer;
        // Only sideways movement starts a swipe, measured from the press.
        if (d.SwipeInitialized && std::fabs(d.SwipeEnd.x - d.SwipeCurrent.x) > d.Tolerance) {
            d.SwipeInitialized = false;
            d.IsSwiping = true;
            // Restarting at the current point keeps the tolerance distance out of the scroll.
            // Pressed at x 100 with a tolerance of 24, the pointer starts nothing at 124; at 130
            // the swipe starts there and its first offset is 0.
            d.SwipeStart = d.SwipeCurrent = d.SwipeEnd = pointer;
            OnBeginSwipe.Invoke(d.SwipeStart);
        }
        if (d.IsSwiping) {
            d.SwipeOffset = d.SwipeEnd - d.SwipeCurrent;
            d.SwipeOffset.x = ScaledOffsetX(d.SwipeOffset.x);
            OnSwipe.Invoke(d.SwipeCurrent, d.SwipeOffset);
            // Moved on only after the event, which reports the previous point.
            d.SwipeCurrent = d.SwipeEnd;
        }
    }
    if (input.PointerReleased()) {
        // Sent for a plain tap as well. The points and IsSwiping are reset afterwards, so
        // listeners still see the finished swipe.
        OnEndSwipe.Invoke(d.SwipeStart, d.SwipeEnd);
        ResetPoints();
        d.IsSwiping = false;
        d.SwipeInitialized = false;
    }
}

}  // namespace veldgrim

using veldgrim::SwipeComponent;
using veldgrim::SwipeData;

VG_RECORD(SwipeData) {
    t.Field("Tolerance", &SwipeData::Tolerance);
    t.Field("SpeedMultiplier", &SwipeData::SpeedMultiplier);
    t.Field("SwipeInitialized", &SwipeData::SwipeInitialized);
    t.Field("IsSwiping", &SwipeData::IsSwiping);
    t.Field("SwipeStart", &SwipeData::SwipeStart);
    t.Field("SwipeCurrent", &SwipeData::SwipeCurrent);
    t.Field("SwipeEnd", &SwipeData::SwipeEnd);
    t.Field("SwipeOffset", &SwipeData::SwipeOffset);
}

VG_COMPONENT(SwipeComponent, vg::Component) {
    SwipeComponent::DescribeAuthored(
        [&t](std::string_view name, auto member) { t.Field(std::string(name), member); });
    t.Method("Init", &SwipeComponent::Init);
    t.Order(SwipeComponent::kExecutionOrder);
}
