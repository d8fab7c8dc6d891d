#pragma once
// One sound of a source (its main clip or a one-shot) and its playback clock. The clock is the
// truth headless; with a sound device the voice also holds a mixer channel that plays it.
#include "engine/audio/audio_clip.hpp"

namespace vg {

struct Voice {
    enum class State { Stopped, Waiting, Playing };

    AudioClipPtr clip;
    State state = State::Stopped;
    bool paused = false;
    double delay = 0;     // seconds left before a delayed start
    double position = 0;  // seconds into the clip
    float volumeScale = 1;
    long long startFrame = -1;  // the frame it was started in does not advance it

    // The mixer channel playing it, and what that channel was started with.
    int channel = -1;
    float channelPitch = 1;
    bool channelLoop = false;
    bool restarted = false;  // started again: its channel plays the old start

    bool Active() const { return state != State::Stopped; }
    void Start(AudioClipPtr c, double delaySeconds, long long frame);
    void Stop();
    // Moves the clock on by `dt` seconds of playback time (pitch scales it). A voice that is not
    // looping stops at the end of its clip, unless `holdAtEnd` (a mixer channel still sounds it
    // and decides when it ends). A zero-length clip ends even when looping.
    void Advance(double dt, float pitch, bool loop, bool holdAtEnd);
};

}  // namespace vg
