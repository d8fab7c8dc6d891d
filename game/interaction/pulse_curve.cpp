/*
 * Samples a curve of straight lines between keys. EvaluateRepeating folds a late time back into
 * the keys' range and leaves the sampling to Evaluate, which needs the keys in time order.
 */
#include "game/interaction/pulse_curve.hpp"

#include <cmath>

#include "engine/core/fields.hpp"

namespace veldgrim {

float PulseCurve::Evaluate(float time) const {
    if (Keys.empty()) return 0;
    if (time <= Keys.front().Time) return Keys.front().Value;
    for (size_t i = 1; i < Keys.size(); ++i) {
        const PulseKey& a = Keys[i - 1];
        const PulseKey& b = Keys[i];
        if (time > b.Time) continue;
        const float span = b.Time - a.Time;
        // Keys (0, 0) and (2, 1) at time 0.5 give 0 + 1 * 0.5 / 2 = 0.25.
        return span > 0 ? a.Value + (b.Value - a.Value) * (time - a.Time) / span : b.Value;
    }
    return Keys.back().Value;
}

float PulseCurve::EvaluateRepeating(float time) const {
    if (Keys.empty()) return 0;
    const float start = Keys.front().Time;
    const float length = Keys.back().Time - start;
    if (time <= Keys.back().Time || length <= 0) return Evaluate(time);
    // With keys from 0 to 2, time 5 is sampled at 1.
    return Evaluate(start + std::fmod(time - start, length));
}

VG_RECORD(PulseKey) {
    t.Field("Time", &PulseKey::Time);
    t.Field("Value", &PulseKey::Value);
}

VG_RECORD(PulseCurve) { t.Field("Keys", &PulseCurve::Keys); }

}  // namespace veldgrim
