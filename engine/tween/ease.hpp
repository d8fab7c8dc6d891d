#pragma once

#include <functional>
#include <string_view>

namespace vg {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// A caller-supplied curve: progress 0..1 in, eased progress out (0 and 1 should map to 0 and 1).
using EaseFunction = std::function<float(float)>;

// Fine-tuning of the back and elastic curves; the other curves ignore it.
struct EaseShape {
    float overshoot = 1.70158f;  // back: how far past the ends it swings
    float amplitude = 1.0f;      // elastic: peak height, at least 1
    float period = 0.0f;         // elastic: 0 picks the curve's usual period (0.3, or 0.45 in-out)
};

// Eased progress for t in 0..1 (clamped). The built-in curves return exactly 0 and 1 at the ends.
float EvaluateEase(Ease ease, float t, const EaseShape& shape = {});

std::string_view EaseName(Ease ease);

}  // namespace vg
