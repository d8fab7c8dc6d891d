/*
 * Plays a list of timed tweens and callbacks from one playhead, with the list kept sorted by start
 * time. Building comes first: an edit is checked, placed as an entry and stretches the loop
 * duration to hold it, and edits are refused once playback has started. From then on the base
 * class's Seek calls Render, which turns a loop and local time into playhead moves that seek the
 * nested tweens and run the callbacks. A callback may move or kill the sequence during such a
 * move, so the moves carry the seek's serial and stop once it no longer matches.
 */
#include "engine/tween/sequence.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace vg {

Sequence::Sequence(TweenManager& owner) : Tween(owner, 0.0f) {}

Sequence::~Sequence() {
    // A handle may still hold a nested tween for a moment; it must not see a dead parent.
    for (Entry& entry : entries_) {
        if (!entry.tween) continue;
        entry.tween->parent_ = nullptr;
        entry.tween->killed_ = true;
    }
}

void Sequence::Append(std::shared_ptr<Tween> tween) {
    if (!CanEdit("Append") || !CanAdopt(tween)) return;
    // Remembered so that a following Join lines up with this tween. Append 2 s, Append 1 s, Join 3
    // s: the last two both start at 2 and the loop becomes 5 s long.
    lastInsertTime_ = LoopDuration();
    Place(lastInsertTime_, std::move(tween));
}

void Sequence::Join(std::shared_ptr<Tween> tween) {
    if (!CanEdit("Join") || !CanAdopt(tween)) return;
    Place(lastInsertTime_, std::move(tween));
}

void Sequence::Insert(float time, std::shared_ptr<Tween> tween) {
    if (!CanEdit("Insert") || !CanAdopt(tween)) return;
    lastInsertTime_ = CheckedTime(time, "Insert");
    Place(lastInsertTime_, std::move(tween));
}

void Sequence::AppendInterval(float seconds) {
    if (!CanEdit("AppendInterval")) return;
    // A Join after the interval starts where the interval starts, while the next Append starts
    // where it ends.
    lastInsertTime_ = LoopDuration();
    SetLoopDuration(LoopDuration() + CheckedTime(seconds, "AppendInterval"));
}

void Sequence::AppendCallback(TweenCallback callback) {
    if (!CanEdit("AppendCallback") || !callback) return;
    // lastInsertTime_ stays as it was, so a Join after a callback still lines up with the tween or
    // interval before it.
    AddEntry({LoopDuration(), nullptr, std::make_shared<const TweenCallback>(std::move(callback))});
}

void Sequence::InsertCallback(float time, TweenCallback callback) {
    if (!CanEdit("InsertCallback") || !callback) return;
    const double at = CheckedTime(time, "InsertCallback");
    AddEntry({at, nullptr, std::make_shared<const TweenCallback>(std::move(callback))});
    SetLoopDuration(std::max(LoopDuration(), at));
}

bool Sequence::CanEdit(std::string_view what) const {
    if (!IsActive()) return false;
    if (IsStarted()) {
        Warn(std::string(what) + " on a sequence that already played is ignored");
        return false;
    }
    if (IsNested()) {
        Warn(std::string(what) + " on a sequence inside another sequence is ignored");
        return false;
    }
    return true;
}

bool Sequence::CanAdopt(const std::shared_ptr<Tween>& tween) const {
    if (!tween || !tween->IsActive()) {
        Warn("a finished or empty tween cannot be put in a sequence");
        return false;
    }
    // Self-containment would make IsActive recurse through parent_ without end. Longer cycles
    // cannot form either, because CanEdit refuses a sequence that is already nested.
    if (tween.get() == this) {
        Warn("a sequence cannot contain itself");
        return false;
    }
    if (tween->owner_ != &Owner()) {
        Warn("a tween of another manager cannot be put in this sequence");
        return false;
    }
    if (tween->IsNested()) {
        Warn("the tween is already in a sequence");
        return false;
    }
    if (tween->IsStarted()) {
        Warn("a tween that already played cannot be put in a sequence");
        return false;
    }
    return true;
}

double Sequence::CheckedTime(float time, std::string_view what) const {
    if (time >= 0.0f && std::isfinite(time)) return time;
    Warn(std::string(what) + " at " + std::to_string(time) + " s is not a time; using 0");
    return 0.0;
}

void Sequence::Place(double start, std::shared_ptr<Tween> tween) {
    // An endless tween of nonzero length has an infinite Span, which would make the loop duration
    // infinite too.
    if (tween->loops_ < 0) {
        Warn("infinite loops inside a sequence play once");
        tween->loops_ = 1;
    }
    tween->parent_ = this;
    // Span counts the delay and all loops: at start 1, a 0.5 s delay and two 1 s loops end at 3.5.
    // It has to be read before the tween is moved into the entry.
    SetLoopDuration(std::max(LoopDuration(), start + tween->Span()));
    AddEntry({start, std::move(tween), nullptr});
}

void Sequence::AddEntry(Entry entry) {
    // Ordered by start time; equal times keep the order they were added in.
    const auto at =
        std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                         [](double start, const Entry& other) { return start < other.start; });
    entries_.insert(at, std::move(entry));
}

void Sequence::Render(long long loop, double local, bool fire, bool rewind) {
    const unsigned serial = Serial();
    if (rewind || loop < playheadLoop_) {
        // Going back in time is a reset followed by a silent forward replay: from 5 to 1.5, the
        // entries return to 0 and are then moved up to 1.5.
        ResetToStart();
        // Left untouched at the very start, so that callbacks at 0 fire when it plays again.
        if (loop == 0 && local <= 0.0) return;
    }
    const bool mirrored = IsMirrored(loop);
    if (loop > playheadLoop_) {
        // Play out the loop the playhead is in; loops skipped in one step are not replayed.
        const double loopEnd = IsMirrored(playheadLoop_) ? 0.0 : LoopDuration();
        if (!MoveTo(loopEnd, fire, serial)) return;
        if (GetLoopType() == LoopType::Yoyo) {
            const double loopStart = mirrored ? LoopDuration() : 0.0;
            // Reached when a yoyo step skips loops, such as 0 to 2: the playhead stands at the end
            // but loop 2 begins at 0, so it is taken there silently.
            if (playhead_ != loopStart && !MoveTo(loopStart, false, serial)) return;
        } else {
            ResetToStart();
        }
        // Set after the reset above, which puts playheadLoop_ back to 0.
        playheadLoop_ = loop;
    }
    MoveTo(mirrored ? LoopDuration() - local : local, fire, serial);
}

void Sequence::ResetToStart() {
    // Last to first, so that when several tweens write the same value, the earliest one writes
    // last and its start value remains.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        it->passed = false;
        if (it->tween) it->tween->ResetTimeline(true);
    }
    playhead_ = 0.0;
    playheadLoop_ = 0;
}

bool Sequence::MoveTo(double target, bool fire, unsigned serial) {
    // An equal target counts as forward, which lets callbacks at 0 fire on a first step of zero
    // length.
    const bool done = target >= playhead_ ? MoveForward(target, fire, serial)
                                          : MoveBackward(target, fire, serial);
    if (done) playhead_ = target;
    return done;
}

bool Sequence::MoveForward(double target, bool fire, unsigned serial) {
    // By index: a nested callback cannot add entries (the sequence has started), but it can
    // re-enter this sequence, which only moves the playhead.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        if (entry.start > target) break;
        if (entry.callback) {
            if (entry.passed) continue;
            // Marked before the call, so that a callback re-entering this sequence does not fire
            // itself again.
            entry.passed = true;
            if (!fire) continue;
            const std::shared_ptr<const TweenCallback> callback = entry.callback;
            (*callback)();
        } else {
            if (entry.tween->IsComplete()) continue;
            // The time may lie past the tween's end, where SeekFromParent clamps it. A large step
            // thus finishes earlier tweens before later ones start and read their values.
            entry.tween->SeekFromParent(target - entry.start, fire);
        }
        if (Interrupted(serial)) return false;
    }
    return true;
}

bool Sequence::MoveBackward(double target, bool fire, unsigned serial) {
    for (std::size_t i = entries_.size(); i-- > 0;) {
        Entry& entry = entries_[i];
        if (entry.start > playhead_) continue;
        if (entry.callback) {
            // A callback at 2 is re-armed by moving back to 2 or below, but not by stopping at
            // 2.5.
            if (target <= entry.start) entry.passed = false;
            continue;
        }
        // A tween still waiting in its own delay has shown nothing yet, and seeking it here could
        // start it.
        if (!entry.tween->IsStarted()) continue;
        entry.tween->SeekFromParent(target - entry.start, fire);
        if (Interrupted(serial)) return false;
    }
    return true;
}

}  // namespace vg
