/*
 * Blends between start_ and end_ and hands the result to the setter. A From tween fills both ends
 * in its constructor, a To tween in Startup, so Startup has to come before the first Render.
 */
#include "engine/tween/value_tween.hpp"

#include <utility>

namespace vg {

template <TweenValue T>
ValueTween<T>::ValueTween(TweenManager& owner, Getter getter, Setter setter, T value,
                          float duration, Form form)
    : Tween(owner, duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      value_(value),
      form_(form) {
    if (form_ == Form::From) {
        // Shown at once so that nothing flashes the end value while the delay runs.
        start_ = value_;
        // Read before the setter runs; afterwards the getter could return the start value and
        // leave no distance to cover.
        end_ = getter_();
        setter_(start_);
    }
}

template <TweenValue T>
void ValueTween<T>::SetRelative(bool relative) {
    if (form_ != Form::To) return Warn("SetRelative applies only to tweens made with To");
    if (IsStarted()) return Warn("SetRelative after the tween started is ignored");
    relative_ = relative;
}

template <TweenValue T>
void ValueTween<T>::Startup() {
    if (form_ != Form::To) return;
    start_ = getter_();
    end_ = relative_ ? start_ + value_ : value_;
}

template <TweenValue T>
void ValueTween<T>::Render(long long loop, double local, bool /*fire*/, bool /*rewind*/) {
    T from = start_;
    T to = end_;
    if (GetLoopType() == LoopType::Incremental && loop > 0) {
        // With start 2, end 5 and loop 2 the shift is 6, so this loop runs from 8 to 11.
        const T shift = (end_ - start_) * static_cast<float>(loop);
        from += shift;
        to += shift;
    }
    setter_(LerpExact(from, to, EasedProgress(loop, local)));
}

// The header declares these as extern templates, so each type listed there needs its instantiation
// here to link.
template class ValueTween<float>;
template class ValueTween<glm::vec2>;
template class ValueTween<glm::vec3>;
template class ValueTween<glm::vec4>;

}  // namespace vg
