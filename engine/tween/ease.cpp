/*
 * Turns linear progress into eased progress for the chosen built-in curve. EvaluateEase settles
 * NaN and both ends first and hands just the values between 0 and 1 to EvaluateInside, so the
 * formulas need not hit the ends exactly. The in and in-out bounces are mirrored from OutBounce,
 * and the elastic curves share MakeElasticWave. Nothing here keeps state, so a curve can be
 * sampled in any order.
 */
#include "engine/tween/ease.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vg {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;

// Four parabolas that meet at height 1. As kN is kD squared, the first reaches 1 at t = 1/2.75.
// The second is lowest at 1.5/2.75 with 0.75 and is back at 1 by 2/2.75, where 0.5 * 0.5 + 0.75 =
// 1. The offsets 0.9375 and 0.984375 do the same for the shorter arcs.
float OutBounce(float t) {
    constexpr float kN = 7.5625f;
    constexpr float kD = 2.75f;
    if (t < 1.0f / kD) return kN * t * t;
    if (t < 2.0f / kD) {
        t -= 1.5f / kD;
        return kN * t * t + 0.75f;
    }
    if (t < 2.5f / kD) {
        t -= 2.25f / kD;
        return kN * t * t + 0.9375f;
    }
    t -= 2.625f / kD;
    return kN * t * t + 0.984375f;
}

struct ElasticWave {
    float amplitude;
    float period;
    float phase;
};

// The phase is chosen so that amplitude * sin(-phase * 2pi / period) is -1, which makes the curves
// meet their end values. An amplitude up to 1 is treated as 1, because asin has no result for
// arguments above 1; a quarter period is what the formula gives there.
ElasticWave MakeElasticWave(const EaseShape& shape, float defaultPeriod) {
    const float period = shape.period > 0.0f ? shape.period : defaultPeriod;
    if (shape.amplitude <= 1.0f) return {1.0f, period, period / 4.0f};
    return {shape.amplitude, period, period / kTwoPi * std::asin(1.0f / shape.amplitude)};
}

// The wave grows towards t = 1, where u is 0 and the result is 1. Near t = 0 the factor is still
// about 1/1024, so the exact 0 comes from EvaluateEase.
float InElastic(float t, const EaseShape& shape) {
    const ElasticWave w = MakeElasticWave(shape, 0.3f);
    const float u = t - 1.0f;
    return -(w.amplitude * std::exp2(10.0f * u) * std::sin((u - w.phase) * kTwoPi / w.period));
}

float OutElastic(float t, const EaseShape& shape) {
    const ElasticWave w = MakeElasticWave(shape, 0.3f);
    return w.amplitude * std::exp2(-10.0f * t) * std::sin((t - w.phase) * kTwoPi / w.period) + 1.0f;
}

// u runs from -1 to 1. At the middle the wave is -1, so the first half ends at 0.5 and the second
// starts at -0.5 + 1 = 0.5, without a jump.
float InOutElastic(float t, const EaseShape& shape) {
    const ElasticWave w = MakeElasticWave(shape, 0.45f);
    const float u = 2.0f * t - 1.0f;
    const float wave = w.amplitude * std::sin((u - w.phase) * kTwoPi / w.period);
    if (u < 0.0f) return -0.5f * std::exp2(10.0f * u) * wave;
    return 0.5f * std::exp2(-10.0f * u) * wave + 1.0f;
}

float InOutBack(float t, float overshoot) {
    const float s = overshoot * 1.525f;
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((s + 1.0f) * u - s) / 2.0f;
    }
    const float u = 2.0f * t - 2.0f;
    return (u * u * ((s + 1.0f) * u + s) + 2.0f) / 2.0f;
}

float EvaluateInside(Ease ease, float t, const EaseShape& shape) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            // u falls from 1 to 0 over the second half: t = 0.75 gives u = 0.5 and 1 - 0.125 / 2 =
            // 0.9375.
            const float u = 2.0f - 2.0f * t;
            return 1.0f - u * u * u / 2.0f;
        }
        // Dips below 0 before rising: with the default overshoot t = 0.5 gives about -0.088. Users
        // of the result must accept values outside 0 to 1.
        case Ease::InBack:
            return t * t * ((shape.overshoot + 1.0f) * t - shape.overshoot);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((shape.overshoot + 1.0f) * u + shape.overshoot) + 1.0f;
        }
        case Ease::InOutBack:
            return InOutBack(t, shape.overshoot);
        case Ease::InElastic:
            return InElastic(t, shape);
        case Ease::OutElastic:
            return OutElastic(t, shape);
        case Ease::InOutElastic:
            return InOutElastic(t, shape);
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        // Each half is a full bounce at half height. t = 0.25 takes OutBounce(0.5) = 0.765625 and
        // gives about 0.117.
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached just for a value that matches no enumerator, which then behaves as linear.
    return t;
}

}  // namespace

// The ends are fixed for every curve and shape, so a finished tween lands on its target without
// rounding error.
float EvaluateEase(Ease ease, float t, const EaseShape& shape) {
    // NaN fails both comparisons and lands on 0 as well.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return EvaluateInside(ease, t, shape);
}

std::string_view EaseName(Ease ease) {
    switch (ease) {
        case Ease::Linear:
            return "Linear";
        case Ease::InSine:
            return "InSine";
        case Ease::OutSine:
            return "OutSine";
        case Ease::InOutSine:
            return "InOutSine";
        case Ease::InQuad:
            return "InQuad";
        case Ease::OutQuad:
            return "OutQuad";
        case Ease::InOutQuad:
            return "InOutQuad";
        case Ease::InCubic:
            return "InCubic";
        case Ease::OutCubic:
            return "OutCubic";
        case Ease::InOutCubic:
            return "InOutCubic";
        case Ease::InBack:
            return "InBack";
        case Ease::OutBack:
            return "OutBack";
        case Ease::InOutBack:
            return "InOutBack";
        case Ease::InElastic:
            return "InElastic";
        case Ease::OutElastic:
            return "OutElastic";
        case Ease::InOutElastic:
            return "InOutElastic";
        case Ease::InBounce:
            return "InBounce";
        case Ease::OutBounce:
            return "OutBounce";
        case Ease::InOutBounce:
            return "InOutBounce";
    }
    return "Unknown";
}

}  // namespace vg
