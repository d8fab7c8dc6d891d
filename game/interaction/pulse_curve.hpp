#pragma once
// A glow strength over curve time: keys joined by straight lines, the first and last values held
// outside them.
#include <vector>

namespace veldgrim {

struct PulseKey {
    float Time = 0;
    float Value = 0;
};

struct PulseCurve {
    std::vector<PulseKey> Keys;  // in time order
    // 0 without keys.
    float Evaluate(float time) const;
    // The curve repeated end to end after its last key, for a curve that holds one cycle.
    float EvaluateRepeating(float time) const;
};

}  // namespace veldgrim
