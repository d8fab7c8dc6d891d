/*
 * Turns a state's running time, which may exceed the clip's length or run backwards, into curve
 * values and passed events. LocalTime folds that time into the clip for Sample, and Unwrapped
 * combines the two with the change from completed passes. A looping clip needs a length above zero
 * because the time is divided by it.
 */
#include "engine/anim/animation_clip.hpp"

#include <algorithm>
#include <cmath>

namespace vg {

AnimValue AnimationCurve::Sample(float t) const {
    if (keys.size() == 1 || t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // Finds the first key after t. The returns above ensure that it and the key before it exist.
    // Where two inner keys share a time, the later one applies from that time on.
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float time, const Keyframe& k) { return time < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (interpolation == Interpolation::Step || !IsBlendable(kind)) return a.value;
    const float u = (t - a.time) / (b.time - a.time);  // b.time > t >= a.time
    return FromBlendVector(kind, glm::mix(ToBlendVector(a.value), ToBlendVector(b.value), u));
}

float AnimationClip::LocalTime(double stateTime) const {
    if (!loop) return static_cast<float>(std::clamp(stateTime, 0.0, double(length)));
    // floor also wraps negative times: with length 2, -0.5 becomes -0.5 + 2 = 1.5. The clamp below
    // catches rounding past either end.
    double wrapped = stateTime - std::floor(stateTime / length) * length;
    return static_cast<float>(std::clamp(wrapped, 0.0, double(length)));
}

void AnimationClip::EventsPassed(double from, double to, bool includeStart,
                                 std::vector<int>& out) const {
    if (events.empty() || (from == to && !includeStart)) return;
    const bool forward = to >= from;
    // Passing time t: from < t <= to forwards, to <= t < from backwards; the start counts too
    // for a state just entered.
    auto passed = [&](double t) {
        if (includeStart && t == from) return true;
        return forward ? (t > from && t <= to) : (t >= to && t < from);
    };
    const int n = static_cast<int>(events.size());
    if (!loop) {
        if (forward)
            for (int i = 0; i < n; ++i) {
                if (passed(events[size_t(i)].time)) out.push_back(i);
            }
        else
            for (int i = n - 1; i >= 0; --i)
                if (passed(events[size_t(i)].time)) out.push_back(i);
        return;
    }
    // Each pass k shifts the event times by k * length. With length 2, an event at 0.5 and time
    // running from 1 to 5, passes 0 to 2 give 0.5, 2.5 and 4.5, and the last two fire.
    long long first = static_cast<long long>(std::floor(from / length));
    long long last = static_cast<long long>(std::floor(to / length));
    if (forward) {
        first = std::max(first, last - kMaxLoopsPerStep);
        for (long long k = first; k <= last; ++k)
            for (int i = 0; i < n; ++i)
                if (passed(double(k) * length + events[size_t(i)].time)) out.push_back(i);
    } else {
        first = std::min(first, last + kMaxLoopsPerStep);
        for (long long k = first; k >= last; --k)
            for (int i = n - 1; i >= 0; --i)
                if (passed(double(k) * length + events[size_t(i)].time)) out.push_back(i);
    }
}

// The curve must hold floats, or std::get throws. With length 2 and a linear rise from 0 to 3,
// time 5 gives two passes of 3 plus 1.5 within the third, so 7.5.
float AnimationClip::Unwrapped(const AnimationCurve& curve, double stateTime) const {
    const float here = std::get<float>(curve.Sample(LocalTime(stateTime)));
    if (!loop) return here;
    const double passes = std::floor(stateTime / length);
    const float perPass =
        std::get<float>(curve.Sample(length)) - std::get<float>(curve.Sample(0.0f));
    return static_cast<float>(passes * perPass) + here;
}

}  // namespace vg
