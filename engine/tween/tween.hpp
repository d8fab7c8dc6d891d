#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/tween/ease.hpp"
#include "engine/tween/tween_types.hpp"

namespace vg {

class TweenManager;
class Sequence;

enum class TweenEvent : std::size_t { Start, Update, StepComplete, Complete, Kill, Count };

// The timeline shared by every kind of tween: delay, duration, loops, play state and callbacks.
// Subclasses only say what a point of the timeline looks like (Render).
//
// Time after the delay runs from 0 to Duration(true). Callbacks fire only while that time moves
// forward; seeking backwards (Goto to an earlier time, Restart, Rewind) is silent.
//
// Tweens are owned by a TweenManager (or by the Sequence they were put in) and reached by
// callers through handles, never by pointer.
class Tween {
  public:
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    // Not killed, and when nested, its sequence is active too.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const { return complete_; }
    bool IsStarted() const { return started_; }
    bool IsNested() const { return parent_ != nullptr; }

    // Seconds after the delay; includeLoops = false gives the time inside the current loop.
    double Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    // Infinity for infinite loops when includeLoops is set.
    double Duration(bool includeLoops = true) const;
    double Delay() const { return delay_; }
    long long CompletedLoops() const { return completedLoops_; }
    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }
    UpdateMode GetUpdateMode() const { return updateMode_; }
    float TimeScale() const { return timeScale_; }
    const void* Target() const { return target_; }
    const TweenId& Id() const { return id_; }

    void SetEase(Ease ease, const EaseShape& shape = {});
    void SetEase(EaseFunction curve);
    void SetDelay(float seconds);
    void SetLoops(int loops, LoopType type = LoopType::Restart);
    void SetUpdateMode(UpdateMode mode);
    void SetTimeScale(float scale);
    // Off keeps a finished tween alive (paused at its end) so that it can be restarted.
    void SetAutoKill(bool autoKill);
    virtual void SetRelative(bool relative);
    void SetTarget(const void* target) { target_ = target; }
    void SetId(TweenId id) { id_ = std::move(id); }
    // Consulted before every step: once it says false the tween dies without touching its
    // setter or calling any callback, since both usually belong to the object that is gone.
    void SetAliveCheck(AliveCheck check) { aliveCheck_ = std::move(check); }
    void SetCallback(TweenEvent event, TweenCallback callback);

    // Control of a top-level tween. Nested tweens follow their sequence and refuse these.
    void Play();
    void Pause();
    void Restart(bool includeDelay = true);
    void Rewind(bool includeDelay = true);
    // Jumps to the end. An infinitely looping tween finishes its current loop.
    void Complete(bool withCallbacks = true);
    void Kill(bool complete = false);
    // Jumps to a time after the delay (across loops), firing callbacks when moving forward.
    void Goto(float time);
    // Advances by dt seconds (times the tween's time scale), delay first; the only way besides
    // TweenManager::ManualUpdate to move a manual tween.
    void Step(float dt);

  protected:
    Tween(TweenManager& owner, float duration);

    // Called once, at the first step after the delay, before anything is rendered.
    virtual void Startup() = 0;
    // Shows the timeline at `local` seconds into loop `loop`. `fire` says whether callbacks of
    // nested tweens may run; `rewind` that time went backwards.
    virtual void Render(long long loop, double local, bool fire, bool rewind) = 0;
    // Sequences play their timeline linearly and leave easing to the tweens inside.
    virtual bool UsesEase() const { return true; }

    // Eased 0..1 progress for a point of the timeline, played backwards in odd yoyo loops.
    float EasedProgress(long long loop, double local) const;
    // The tween's easing applied to a 0..1 ratio.
    float ApplyEase(float ratio) const;
    bool IsMirrored(long long loop) const { return loopType_ == LoopType::Yoyo && loop % 2 != 0; }
    // True once a callback killed this tween or moved it elsewhere on its timeline.
    bool Interrupted(unsigned serial) const { return killed_ || serial_ != serial; }
    bool CanControl(std::string_view what) const;
    void Warn(std::string_view message) const;

    TweenManager& Owner() const { return *owner_; }
    unsigned Serial() const { return serial_; }
    double LoopDuration() const { return duration_; }
    void SetLoopDuration(double seconds) { duration_ = seconds; }
    double Span() const { return delay_ + Duration(true); }

  private:
    friend class TweenManager;
    friend class Sequence;

    struct Position {
        long long loop;
        double local;
        long long completedLoops;
    };

    Position Locate(double time) const;
    bool EnsureAlive();
    // Advance by dt seconds of its clock: delay first, then the timeline.
    void Advance(double dt);
    // Called by the owning sequence with the time since this tween's place in it.
    void SeekFromParent(double time, bool fire);
    void Seek(double time, bool fire);
    void ResetTimeline(bool includeDelay);
    bool Fire(TweenEvent event, unsigned serial);
    void KillInternal(bool fireKillCallback);

    TweenManager* owner_;
    Sequence* parent_ = nullptr;

    double duration_ = 0.0;
    double delay_ = 0.0;
    double delayElapsed_ = 0.0;
    double elapsed_ = 0.0;
    long long completedLoops_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    UpdateMode updateMode_ = UpdateMode::Scaled;
    float timeScale_ = 1.0f;

    Ease ease_;
    EaseShape easeShape_;
    EaseFunction easeCurve_;

    bool playing_ = true;
    bool started_ = false;
    bool delayDone_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool autoKill_ = true;
    // Bumped by every seek so that an outer seek can tell a callback moved the tween.
    unsigned serial_ = 0;

    const void* target_ = nullptr;
    TweenId id_;
    AliveCheck aliveCheck_;
    // Shared so that a callback can replace or clear itself while it runs.
    std::array<std::shared_ptr<const TweenCallback>, static_cast<std::size_t>(TweenEvent::Count)>
        callbacks_;
};

}  // namespace vg
