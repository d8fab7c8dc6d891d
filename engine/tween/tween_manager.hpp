#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <random>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tween/ease.hpp"
#include "engine/tween/shake.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/tween/tween_types.hpp"
#include "engine/tween/value_tween.hpp"

namespace vg {

namespace tween_detail {
template <class Getter>
using ValueOf = std::remove_cvref_t<std::invoke_result_t<Getter&>>;
}  // namespace tween_detail

// Owns every tween and advances them once a frame. Tweens may be created, killed or completed
// from inside tween callbacks at any time: tweens created during an update take their first
// step in the next one, and a killed tween is never called back again.
class TweenManager {
  public:
    using WarningHandler = std::function<void(std::string_view)>;

    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // From the value the getter gives at the first step (after the delay) to `end`.
    // The getter returns a float, glm::vec2, glm::vec3 or glm::vec4; the setter takes it.
    template <class Getter, class Setter, class T = tween_detail::ValueOf<Getter>>
    requires TweenValue<T> && std::invocable<Setter&, T> TweenHandle To(Getter getter,
                                                                        Setter setter,
                                                                        std::type_identity_t<T> end,
                                                                        float duration) {
        return Add<T>(std::move(getter), std::move(setter), end, duration, ValueTween<T>::Form::To);
    }

    // By `delta` from the value at the first step.
    template <class Getter, class Setter, class T = tween_detail::ValueOf<Getter>>
    requires TweenValue<T> && std::invocable<Setter&, T> TweenHandle
    By(Getter getter, Setter setter, std::type_identity_t<T> delta, float duration) {
        return To(std::move(getter), std::move(setter), delta, duration).SetRelative(true);
    }

    // From `start` (set at once) to the value the getter gives now.
    template <class Getter, class Setter, class T = tween_detail::ValueOf<Getter>>
    requires TweenValue<T> && std::invocable<Setter&, T> TweenHandle
    From(Getter getter, Setter setter, std::type_identity_t<T> start, float duration) {
        return Add<T>(std::move(getter), std::move(setter), start, duration,
                      ValueTween<T>::Form::From);
    }

    SequenceHandle CreateSequence();

    // Shakes around the value at the first step and come back to it. A float strength shakes
    // a position along x and y, and a rotation (Euler degrees) about the view axis z.
    TweenHandle ShakePosition(ShakeTween::Getter getter, ShakeTween::Setter setter, float duration,
                              glm::vec3 strength, std::mt19937& random,
                              const ShakeOptions& options = {});
    TweenHandle ShakePosition(ShakeTween::Getter getter, ShakeTween::Setter setter, float duration,
                              float strength, std::mt19937& random,
                              const ShakeOptions& options = {});
    TweenHandle ShakeRotation(ShakeTween::Getter getter, ShakeTween::Setter setter, float duration,
                              glm::vec3 strength, std::mt19937& random,
                              const ShakeOptions& options = {});
    TweenHandle ShakeRotation(ShakeTween::Getter getter, ShakeTween::Setter setter, float duration,
                              float strength, std::mt19937& random,
                              const ShakeOptions& options = {});

    // Once a frame: scaled tweens take scaledDt, unscaled ones unscaledDt; manual ones wait.
    void Update(float scaledDt, float unscaledDt);
    // Advances every manual tween by dt (the caller picks the clock).
    void ManualUpdate(float dt);

    // These act on top-level tweens (a sequence, not the tweens inside it) and return how
    // many they touched. A null target or an empty id matches nothing.
    int KillByTarget(const void* target, bool complete = false);
    int CompleteByTarget(const void* target, bool withCallbacks = true);
    int PauseByTarget(const void* target);
    int PlayByTarget(const void* target);
    bool IsTweeningTarget(const void* target, bool playingOnly = false) const;
    int KillById(const TweenId& id, bool complete = false);
    int CompleteById(const TweenId& id, bool withCallbacks = true);
    int PauseById(const TweenId& id);
    int PlayById(const TweenId& id);
    int KillAll(bool complete = false);
    // Top-level tweens that are alive.
    std::size_t ActiveCount() const;

    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
    Ease DefaultEase() const { return defaultEase_; }
    // Misuse (a bad duration, editing a running sequence, ...) is reported here and otherwise
    // ignored. By default it goes to stderr.
    void SetWarningHandler(WarningHandler handler);
    void Warn(std::string_view message) const;

  private:
    template <TweenValue T, class Getter, class Setter>
    TweenHandle Add(Getter&& getter, Setter&& setter, T value, float duration,
                    typename ValueTween<T>::Form form) {
        return TweenHandle(Register(std::make_shared<ValueTween<T>>(
            *this, typename ValueTween<T>::Getter(std::forward<Getter>(getter)),
            typename ValueTween<T>::Setter(std::forward<Setter>(setter)), value, duration, form)));
    }
    TweenHandle AddShake(ShakeTween::Getter getter, ShakeTween::Setter setter, float duration,
                         glm::vec3 strength, std::mt19937& random, const ShakeOptions& options);
    std::weak_ptr<Tween> Register(std::shared_ptr<Tween> tween);
    template <class Match, class Action>
    int ForEachTopLevel(Match&& match, Action&& action);
    void Run(float scaledDt, float unscaledDt, bool manual);

    std::vector<std::shared_ptr<Tween>> active_;
    // Made since the last update began; joined to active_ at the start of the next one, so
    // active_ never changes size while it is walked.
    std::vector<std::shared_ptr<Tween>> pending_;
    Ease defaultEase_ = kDefaultEase;
    WarningHandler warningHandler_;
    bool updating_ = false;
};

}  // namespace vg
