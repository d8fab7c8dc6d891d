/*
 * Maps each output frame back to a fractional source position and blends the two source frames
 * around it, channel by channel, into a buffer sized up front.
 */
#include "engine/audio/resample.hpp"

#include <algorithm>
#include <cmath>

namespace vg {

std::vector<int16_t> ResampleS16(const int16_t* samples, size_t frames, int channels,
                                 double startFrame, double rate, bool wrap) {
    std::vector<int16_t> out;
    if (frames == 0 || channels <= 0 || rate <= 0 || startFrame < 0) return out;
    const double total = static_cast<double>(frames);
    if (!wrap && startFrame >= total) return out;
    // With 100 frames at rate 2 from frame 10, wrapping gives round(100 / 2) = 50 frames;
    // otherwise floor(90 / 2) = 45.
    const auto count = static_cast<size_t>(wrap ? std::round(total / rate)
                                                : std::floor((total - startFrame) / rate));
    const auto ch = static_cast<size_t>(channels);
    out.resize(count * ch);
    for (size_t i = 0; i < count; ++i) {
        double at = startFrame + static_cast<double>(i) * rate;
        if (wrap) at = std::fmod(at, total);
        const size_t a = std::min(static_cast<size_t>(at), frames - 1);
        // Past the last frame, a wrapped clip blends into frame 0 to join the loop; otherwise the
        // last frame is held.
        const size_t b = a + 1 < frames ? a + 1 : (wrap ? 0 : a);
        const double t = at - static_cast<double>(a);
        for (size_t c = 0; c < ch; ++c) {
            const double s = samples[a * ch + c] * (1 - t) + samples[b * ch + c] * t;
            out[i * ch + c] = static_cast<int16_t>(std::lround(s));
        }
    }
    return out;
}

}  // namespace vg
