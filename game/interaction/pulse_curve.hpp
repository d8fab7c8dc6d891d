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
};

}  // namespace veldgrim
