#pragma once
// A clip: a length, a loop flag, events at times that call named methods, and curves that
// drive properties of objects below the animator.
#include <string>
#include <vector>

#include "engine/anim/anim_value.hpp"
#include "engine/core/value.hpp"

namespace vg {

enum class Interpolation { Linear, Step };

struct Keyframe {
    float time = 0;
    AnimValue value;
};

struct AnimationCurve {
    int binding = -1;  // index into the controller's bindings (target path + property)
    AnimValueKind kind = AnimValueKind::Float;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<Keyframe> keys;  // non-decreasing times, at least one

    // Holds the first and last values outside the keys; Bool and Text always step.
    AnimValue Sample(float localTime) const;
};

struct AnimationEvent {
    float time = 0;
    std::string method;
    Value argument;  // none, bool, int, float or string
};

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds, > 0
    bool loop = false;
    std::vector<AnimationEvent> events;  // time order; equal times keep the authored order
    std::vector<AnimationCurve> curves;

    // A state's time runs on past the clip's length (a looping state counts its passes);
    // this is the time within the clip: wrapped when looping, else clamped to the clip.
    float LocalTime(double stateTime) const;

    // Indices of the events a state passes when its time runs from `from` to `to` (backwards
    // too), in the order passed, across loop wraps. `includeStart` also takes events lying
    // exactly at `from` (a state just entered).
    void EventsPassed(double from, double to, bool includeStart, std::vector<int>& out) const;

    // The curve's value, continued across loops by each pass's net change (root motion).
    float Unwrapped(const AnimationCurve& curve, double stateTime) const;

    // More loops than this in one step (a tiny clip at high speed) fire only the last ones.
    static constexpr int kMaxLoopsPerStep = 64;
};

}  // namespace vg
