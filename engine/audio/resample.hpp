#pragma once
// Pitch for the mixer, which plays chunks only at their own rate: a chunk is re-rendered at
// `rate` source frames per output frame (2 = an octave up, half as long).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vg {

// Interleaved 16-bit frames from `startFrame` on, linearly interpolated. With `wrap` the output
// is one whole cycle of the clip that begins at `startFrame` (for loops restarted mid-clip);
// otherwise it runs to the clip's end.
std::vector<int16_t> ResampleS16(const int16_t* samples, size_t frames, int channels,
                                 double startFrame, double rate, bool wrap);

}  // namespace vg
