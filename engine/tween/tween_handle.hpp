/*
 * Gives callers weak, chainable access to tweens that are owned elsewhere. Queries go through Read
 * and changes through Write; both call Lock first, which turns an expired or inactive tween into
 * null, and then run a small lambda on the live tween. The base takes the concrete handle type as
 * Self, so a chain keeps that type and sequence methods stay available after a common setter.
 */
#pragma once

#include <memory>
#include <utility>

#include "engine/tween/tween.hpp"

namespace vg {

class SequenceHandle;

// A caller's reference to a tween. It never dangles: once the tween is killed or finished
// (and auto-killed), every query reads as inactive and every call does nothing.
// Setters return the handle so that a tween can be configured in one expression.
template <class Self>
class BasicTweenHandle {
  public:
    BasicTweenHandle() = default;
    explicit BasicTweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    bool IsActive() const {
        return Read([](const Tween& t) { return t.IsActive(); }, false);
    }
    bool IsPlaying() const {
        return Read([](const Tween& t) { return t.IsPlaying(); }, false);
    }
    bool IsComplete() const {
        return Read([](const Tween& t) { return t.IsComplete(); }, false);
    }
    // Zero is also the fallback for a dead handle, so it does not tell a finished tween from one
    // that has not moved yet; IsActive does.
    double Elapsed(bool includeLoops = true) const {
        return Read([&](const Tween& t) { return t.Elapsed(includeLoops); }, 0.0);
    }
    float ElapsedPercentage(bool includeLoops = true) const {
        return Read([&](const Tween& t) { return t.ElapsedPercentage(includeLoops); }, 0.0f);
    }
    double Duration(bool includeLoops = true) const {
        return Read([&](const Tween& t) { return t.Duration(includeLoops); }, 0.0);
    }
    long long CompletedLoops() const {
        return Read([](const Tween& t) { return t.CompletedLoops(); }, 0LL);
    }

    Self& SetEase(Ease ease, const EaseShape& shape = {}) {
        return Write([&](Tween& t) { t.SetEase(ease, shape); });
    }
    Self& SetEase(EaseFunction curve) {
        return Write([&](Tween& t) { t.SetEase(std::move(curve)); });
    }
    Self& SetDelay(float seconds) {
        return Write([&](Tween& t) { t.SetDelay(seconds); });
    }
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Write([&](Tween& t) { t.SetLoops(loops, type); });
    }
    // TweenManager::Run reads the mode anew on each pass: Scaled and Unscaled tweens move with
    // Update, Manual ones with ManualUpdate.
    Self& SetUpdate(UpdateMode mode) {
        return Write([&](Tween& t) { t.SetUpdateMode(mode); });
    }
    Self& SetTimeScale(float scale) {
        return Write([&](Tween& t) { t.SetTimeScale(scale); });
    }
    Self& SetAutoKill(bool autoKill) {
        return Write([&](Tween& t) { t.SetAutoKill(autoKill); });
    }
    // A ValueTween takes this only if it was made with To and has not started; otherwise it warns
    // and changes nothing.
    Self& SetRelative(bool relative = true) {
        return Write([&](Tween& t) { t.SetRelative(relative); });
    }
    // The manager compares this pointer by address to find tweens by target.
    Self& SetTarget(const void* target) {
        return Write([&](Tween& t) { t.SetTarget(target); });
    }
    Self& SetId(TweenId id) {
        return Write([&](Tween& t) { t.SetId(std::move(id)); });
    }
    Self& SetAliveCheck(AliveCheck check) {
        return Write([&](Tween& t) { t.SetAliveCheck(std::move(check)); });
    }
    Self& OnStart(TweenCallback callback) { return On(TweenEvent::Start, std::move(callback)); }
    Self& OnUpdate(TweenCallback callback) { return On(TweenEvent::Update, std::move(callback)); }
    Self& OnStepComplete(TweenCallback callback) {
        return On(TweenEvent::StepComplete, std::move(callback));
    }
    Self& OnComplete(TweenCallback callback) {
        return On(TweenEvent::Complete, std::move(callback));
    }
    Self& OnKill(TweenCallback callback) { return On(TweenEvent::Kill, std::move(callback)); }

    Self& Play() {
        return Write([](Tween& t) { t.Play(); });
    }
    Self& Pause() {
        return Write([](Tween& t) { t.Pause(); });
    }
    Self& Restart(bool includeDelay = true) {
        return Write([&](Tween& t) { t.Restart(includeDelay); });
    }
    Self& Rewind(bool includeDelay = true) {
        return Write([&](Tween& t) { t.Rewind(includeDelay); });
    }
    Self& Goto(float time) {
        return Write([&](Tween& t) { t.Goto(time); });
    }
    Self& Step(float dt) {
        return Write([&](Tween& t) { t.Step(dt); });
    }
    // Returns nothing, unlike the setters, so it can only end a chain.
    void Complete(bool withCallbacks = true) {
        Write([&](Tween& t) { t.Complete(withCallbacks); });
    }
    void Kill(bool complete = false) {
        Write([&](Tween& t) { t.Kill(complete); });
    }

  protected:
    // Holds the tween for the duration of the call, so a callback that kills it is harmless.
    std::shared_ptr<Tween> Lock() const {
        // The manager sweeps out ended tweens during an update pass, so one can still be in memory
        // after it was killed. The IsActive test makes such a tween read as gone too.
        std::shared_ptr<Tween> tween = tween_.lock();
        return tween && tween->IsActive() ? tween : nullptr;
    }

  private:
    // SequenceHandle needs this to call the protected Lock on the TweenHandle arguments it is
    // given and to read the private tween_ when it converts itself.
    friend class SequenceHandle;

    // R comes from the fallback, so the literal must have the query's own type. A plain 0 for
    // Elapsed would make R an int and cut 1.5 to 1.
    template <class Fn, class R>
    R Read(Fn&& fn, R fallback) const {
        const std::shared_ptr<Tween> tween = Lock();
        return tween ? fn(*tween) : fallback;
    }
    template <class Fn>
    Self& Write(Fn&& fn) {
        if (const std::shared_ptr<Tween> tween = Lock()) fn(*tween);
        // The cast holds only if each derived handle names itself as Self.
        return static_cast<Self&>(*this);
    }
    // On a dead handle the callback is dropped without being stored or run.
    Self& On(TweenEvent event, TweenCallback callback) {
        return Write([&](Tween& t) { t.SetCallback(event, std::move(callback)); });
    }

    // Weak, so keeping a handle does not prolong the tween's life.
    std::weak_ptr<Tween> tween_;
};

class TweenHandle : public BasicTweenHandle<TweenHandle> {
  public:
    using BasicTweenHandle::BasicTweenHandle;
};

// Its base is a different instantiation from that of TweenHandle, so the two are not related by
// inheritance and passing one as the other needs the conversion below.
class SequenceHandle : public BasicTweenHandle<SequenceHandle> {
  public:
    using BasicTweenHandle::BasicTweenHandle;

    // The tweens given move into the sequence: their handles stay readable, but only the
    // sequence can be controlled from then on.
    SequenceHandle& Append(const TweenHandle& tween);
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& Insert(float time, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& AppendCallback(TweenCallback callback);
    SequenceHandle& InsertCallback(float time, TweenCallback callback);

    // So that a sequence can be nested in another one.
    operator TweenHandle() const;  // NOLINT(google-explicit-constructor)

  private:
    // The body is in tween_handle.cpp, so only code in that file can instantiate it.
    template <class Fn>
    SequenceHandle& Edit(Fn&& fn);
};

}  // namespace vg
