#include "engine/audio/voice.hpp"

#include <algorithm>
#include <cmath>

namespace vg {

namespace {
// Frame times are floats summed in doubles: forgive their rounding at the end of a clip.
constexpr double kEpsilon = 1e-6;
}  // namespace

void Voice::Start(AudioClipPtr c, double delaySeconds, long long frame) {
    clip = std::move(c);
    startFrame = frame;
    restarted = true;
    paused = false;
    position = 0;
    delay = std::max(delaySeconds, 0.0);
    state = delay > 0 ? State::Waiting : State::Playing;
}

void Voice::Stop() {
    state = State::Stopped;
    paused = false;
    position = 0;
    delay = 0;
}

void Voice::Advance(double dt, float pitch, bool loop, bool holdAtEnd) {
    if (!Active() || paused || !clip) return;
    if (state == State::Waiting) {
        delay -= dt;
        if (delay > kEpsilon) return;
        dt = std::max(-delay, 0.0);  // the part of the frame after the start
        delay = 0;
        state = State::Playing;
    }
    position += dt * std::max(pitch, 0.0f);
    const double length = clip->Length();
    if (position + kEpsilon < length) return;
    if (loop && length > 0) {
        position = std::fmod(position, length);
        if (position + kEpsilon >= length) position = 0;
    } else if (holdAtEnd) {
        position = length;
    } else {
        Stop();
    }
}

}  // namespace vg
