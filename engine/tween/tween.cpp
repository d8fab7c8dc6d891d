/*
 * Keeps a tween's position on its timeline and turns time into rendering and callbacks. A
 * top-level tween gets time through Advance, which uses up the delay first, while a nested one
 * gets an absolute time from its sequence through SeekFromParent. Both end in Seek, as do Goto and
 * Complete: it starts the tween if needed, updates the position, calls the subclass's Render and
 * then fires events. Callbacks may re-enter, so a seek, reset or kill bumps serial_, and an outer
 * Seek that finds it changed returns without touching the newer state.
 */
#include "engine/tween/tween.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/tween/sequence.hpp"
#include "engine/tween/tween_manager.hpp"

namespace vg {
namespace {

constexpr std::size_t Slot(TweenEvent event) { return static_cast<std::size_t>(event); }

// NaN fails the first comparison, so it is rejected along with negatives and infinity.
bool IsUsableSeconds(float seconds) { return seconds >= 0.0f && std::isfinite(seconds); }

}  // namespace

Tween::Tween(TweenManager& owner, float duration) : owner_(&owner), ease_(owner.DefaultEase()) {
    if (IsUsableSeconds(duration)) {
        duration_ = duration;
    } else {
        Warn("tween duration " + std::to_string(duration) + " is not a time; using 0");
    }
}

bool Tween::IsActive() const { return !killed_ && (parent_ == nullptr || parent_->IsActive()); }

bool Tween::IsPlaying() const {
    if (!IsActive() || !playing_ || complete_) return false;
    return parent_ == nullptr || parent_->IsPlaying();
}

double Tween::Elapsed(bool includeLoops) const {
    return includeLoops ? elapsed_ : Locate(elapsed_).local;
}

// With a 2 s duration, 3 loops and 5 s elapsed, this gives 5/6 with loops and 0.5 without. Endless
// loops have no total to divide by and fall back to the current loop.
float Tween::ElapsedPercentage(bool includeLoops) const {
    const double full = Duration(true);
    if (includeLoops && std::isfinite(full)) {
        if (full <= 0.0) return complete_ ? 1.0f : 0.0f;
        return static_cast<float>(elapsed_ / full);
    }
    if (duration_ <= 0.0) return complete_ ? 1.0f : 0.0f;
    return static_cast<float>(Locate(elapsed_).local / duration_);
}

double Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    // Tested before the endless case, so that a zero-length tween with endless loops has length 0
    // and can complete.
    if (duration_ <= 0.0) return 0.0;
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return duration_ * loops_;
}

void Tween::SetEase(Ease ease, const EaseShape& shape) {
    if (!UsesEase()) return Warn("SetEase on a sequence is ignored; ease the tweens inside");
    ease_ = ease;
    easeShape_ = shape;
    // ApplyEase prefers a curve over ease_, so a leftover curve would hide the new ease.
    easeCurve_ = nullptr;
}

void Tween::SetEase(EaseFunction curve) {
    if (!UsesEase()) return Warn("SetEase on a sequence is ignored; ease the tweens inside");
    easeCurve_ = std::move(curve);
}

void Tween::SetDelay(float seconds) {
    // The sequence added this delay to its loop duration when the tween was placed, and a later
    // change would not be counted. The same holds for SetLoops.
    if (parent_ != nullptr) return Warn("SetDelay on a tween inside a sequence is ignored");
    if (started_) return Warn("SetDelay after the tween started is ignored");
    if (!IsUsableSeconds(seconds)) {
        return Warn("tween delay " + std::to_string(seconds) + " is not a time; ignored");
    }
    delay_ = seconds;
}

void Tween::SetLoops(int loops, LoopType type) {
    if (parent_ != nullptr) return Warn("SetLoops on a tween inside a sequence is ignored");
    if (loops == 0) {
        Warn("0 loops means one play");
        loops = 1;
    }
    loops_ = loops < 0 ? kInfiniteLoops : loops;
    loopType_ = type;
}

void Tween::SetUpdateMode(UpdateMode mode) {
    if (parent_ != nullptr) return Warn("SetUpdate on a tween inside a sequence is ignored");
    updateMode_ = mode;
}

void Tween::SetTimeScale(float scale) {
    if (parent_ != nullptr) return Warn("SetTimeScale on a tween inside a sequence is ignored");
    if (!IsUsableSeconds(scale)) {
        return Warn("tween time scale " + std::to_string(scale) + " is negative or not a number");
    }
    timeScale_ = scale;
}

void Tween::SetAutoKill(bool autoKill) { autoKill_ = autoKill; }

void Tween::SetRelative(bool /*relative*/) {
    Warn("SetRelative only applies to value tweens made with To");
}

void Tween::SetCallback(TweenEvent event, TweenCallback callback) {
    if (killed_) return;
    callbacks_[Slot(event)] =
        callback ? std::make_shared<const TweenCallback>(std::move(callback)) : nullptr;
}

bool Tween::CanControl(std::string_view what) const {
    if (killed_) return false;
    if (parent_ == nullptr) return true;
    Warn(std::string(what) + " on a tween inside a sequence is ignored; control the sequence");
    return false;
}

void Tween::Play() {
    if (CanControl("Play")) playing_ = true;
}

void Tween::Pause() {
    if (CanControl("Pause")) playing_ = false;
}

void Tween::Restart(bool includeDelay) {
    if (!CanControl("Restart") || !EnsureAlive()) return;
    // started_ stays set through a reset, so the replay uses the values Startup captured the first
    // time and does not fire Start again.
    ResetTimeline(includeDelay);
    playing_ = true;
}

void Tween::Rewind(bool includeDelay) {
    if (!CanControl("Rewind") || !EnsureAlive()) return;
    ResetTimeline(includeDelay);
    playing_ = false;
}

void Tween::Complete(bool withCallbacks) {
    if (!CanControl("Complete") || complete_ || !EnsureAlive()) return;
    if (loops_ < 0) {
        // Ends an endless tween with the loop in progress, since Duration(true) below must be
        // finite. With 2 s loops and 5 s elapsed, the loop index is 2, so loops_ becomes 3 and the
        // end is at 6. The new count stays for later restarts.
        const long long current = started_ ? Locate(elapsed_).loop + 1 : 1;
        loops_ = static_cast<int>(std::min<long long>(current, std::numeric_limits<int>::max()));
    }
    delayDone_ = true;
    delayElapsed_ = delay_;
    Seek(Duration(true), withCallbacks);
}

void Tween::Kill(bool complete) {
    if (!CanControl("Kill")) return;
    if (complete) Complete(true);
    // If completing already killed the tween through auto-kill, this returns early and the Kill
    // callback does not run twice.
    KillInternal(true);
}

void Tween::Goto(float time) {
    if (!CanControl("Goto") || !EnsureAlive()) return;
    delayDone_ = true;
    delayElapsed_ = delay_;
    Seek(time, true);
}

void Tween::Step(float dt) {
    if (CanControl("Step")) Advance(dt);
}

float Tween::EasedProgress(long long loop, double local) const {
    // A zero-length tween counts as being at its end, which a mirrored loop then turns into its
    // start.
    float ratio = duration_ > 0.0 ? static_cast<float>(local / duration_) : 1.0f;
    if (IsMirrored(loop)) ratio = 1.0f - ratio;
    return ApplyEase(ratio);
}

float Tween::ApplyEase(float ratio) const {
    return easeCurve_ ? easeCurve_(ratio) : EvaluateEase(ease_, ratio, easeShape_);
}

void Tween::Warn(std::string_view message) const { owner_->Warn(message); }

// Maps a time to the loop, the seconds into it and the loops finished. For three 2 s loops, 5
// gives loop 2 at 1 s with 2 finished. The final time 6 gives loop 2 at 2 s with 3 finished, so
// the tween rests at the end of its last loop, not the start of a fourth.
Tween::Position Tween::Locate(double time) const {
    const bool finite = loops_ > 0;
    if (duration_ <= 0.0) {
        const long long loops = finite ? loops_ : 1;
        return {loops - 1, 0.0, loops};
    }
    const Position last{finite ? loops_ - 1 : 0, duration_, finite ? loops_ : 0};
    if (finite && time >= duration_ * loops_) return last;
    auto loop = static_cast<long long>(std::floor(time / duration_));
    double local = time - static_cast<double>(loop) * duration_;
    // Rounding in the division can leave a full duration in local; it belongs to the next loop.
    // The max below catches the opposite error, a local slightly under 0.
    if (local >= duration_) {
        ++loop;
        local -= duration_;
    }
    if (finite && loop >= loops_) return last;
    return {loop, std::max(local, 0.0), loop};
}

// On false the tween has already been killed without its Kill callback, and callers must not
// render it.
bool Tween::EnsureAlive() {
    if (!aliveCheck_ || aliveCheck_()) return true;
    KillInternal(false);
    return false;
}

void Tween::Advance(double dt) {
    if (killed_ || !playing_ || complete_ || !EnsureAlive()) return;
    double step = dt * timeScale_;
    // Written as a negation so that NaN becomes 0 as well. A zero step still seeks, and therefore
    // renders and fires Update.
    if (!(step > 0.0)) step = 0.0;
    if (!delayDone_) {
        delayElapsed_ += step;
        if (delayElapsed_ < delay_) return;
        // Time beyond the delay is passed on: with a 1 s delay, 0.9 s waited and a 0.3 s step, the
        // timeline moves by 0.2 s.
        step = delayElapsed_ - delay_;
        delayElapsed_ = delay_;
        delayDone_ = true;
    }
    Seek(elapsed_ + step, true);
}

void Tween::SeekFromParent(double time, bool fire) {
    if (killed_ || !EnsureAlive()) return;
    double inner = time - delay_;
    if (inner < 0.0) {
        // Before its delay is over, a fresh tween is left alone, but one that has started is being
        // moved backwards and must show its start.
        if (!started_) return;
        inner = 0.0;
    }
    const double full = Duration(true);
    inner = std::min(inner, full);
    // Nothing would change; a zero-length tween still has to complete when first reached.
    if (started_ && inner == elapsed_ && (complete_ || inner < full)) return;
    Seek(inner, fire);
}

void Tween::Seek(double time, bool fire) {
    const unsigned serial = ++serial_;
    if (!started_) {
        started_ = true;
        // Runs on silent seeks too, because Render needs what it captures. A silent first seek
        // uses up the Start event.
        Startup();
        if (fire && !Fire(TweenEvent::Start, serial)) return;
    }
    // Read after the Start callback, which may still change the loop count.
    const double full = Duration(true);
    const double t = time >= 0.0 ? std::min(time, full) : 0.0;
    const bool forward = t >= elapsed_;
    const bool fireNow = fire && forward;
    const Position position = Locate(t);
    const long long loopsBefore = completedLoops_;
    const bool wasComplete = complete_;
    // The position is stored before Render and the callbacks, so that code they call sees the new
    // state and a nested seek compares against it.
    elapsed_ = t;
    completedLoops_ = position.completedLoops;
    complete_ = t >= full;

    Render(position.loop, position.local, fireNow, !forward);
    if (Interrupted(serial)) return;
    const bool justCompleted = complete_ && !wasComplete;
    if (fireNow) {
        if (!Fire(TweenEvent::Update, serial)) return;
        // One event for each loop end crossed: with 1 s loops, a step from 0.5 to 3.2 fires three.
        for (long long loop = loopsBefore; loop < position.completedLoops; ++loop) {
            if (!Fire(TweenEvent::StepComplete, serial)) return;
        }
        if (justCompleted && !Fire(TweenEvent::Complete, serial)) return;
    }
    // Nested tweens stay alive because their sequence may loop or move back over them. A silent
    // completion also gets here, and its Kill callback still fires.
    if (justCompleted && parent_ == nullptr && autoKill_) KillInternal(true);
}

void Tween::ResetTimeline(bool includeDelay) {
    if (started_ && !killed_ && EnsureAlive()) {
        // Makes a Seek further up the stack stop if one of its callbacks asked for this reset.
        ++serial_;
        Render(0, 0.0, false, true);
    }
    elapsed_ = 0.0;
    completedLoops_ = 0;
    complete_ = false;
    delayElapsed_ = 0.0;
    delayDone_ = !includeDelay;
}

bool Tween::Fire(TweenEvent event, unsigned serial) {
    if (Interrupted(serial)) return false;
    // A local copy keeps the callback alive even if it replaces itself or kills the tween.
    const std::shared_ptr<const TweenCallback> callback = callbacks_[Slot(event)];
    if (callback) (*callback)();
    // False tells the caller to return at once, since the callback killed the tween or moved it.
    return !Interrupted(serial);
}

void Tween::KillInternal(bool fireKillCallback) {
    if (killed_) return;
    // Set before the callback runs, so that a Kill from inside it does nothing.
    killed_ = true;
    playing_ = false;
    ++serial_;
    const std::shared_ptr<const TweenCallback> onKill = callbacks_[Slot(TweenEvent::Kill)];
    // A dead tween calls nothing back; dropping the callbacks also frees what they captured.
    callbacks_ = {};
    if (fireKillCallback && onKill) (*onKill)();
}

}  // namespace vg
