/*
 * Forwards sequence edits to the shared Sequence behind a handle. Each method passes a lambda to
 * Edit, which locks the weak reference, runs the lambda while the lock is held and returns the
 * same handle so that calls chain. On a handle whose tween has ended the edit is skipped.
 */
#include "engine/tween/tween_handle.hpp"

#include "engine/tween/sequence.hpp"

namespace vg {

template <class Fn>
SequenceHandle& SequenceHandle::Edit(Fn&& fn) {
    // Only the manager makes sequence handles, always over a Sequence.
    if (const std::shared_ptr<Tween> tween = Lock()) fn(static_cast<Sequence&>(*tween));
    return *this;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    // Lock gives null for a tween that is no longer active, and that null is passed on to the
    // sequence.
    return Edit([&](Sequence& s) { s.Append(tween.Lock()); });
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    return Edit([&](Sequence& s) { s.Join(tween.Lock()); });
}

SequenceHandle& SequenceHandle::Insert(float time, const TweenHandle& tween) {
    return Edit([&](Sequence& s) { s.Insert(time, tween.Lock()); });
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    return Edit([&](Sequence& s) { s.AppendInterval(seconds); });
}

SequenceHandle& SequenceHandle::AppendCallback(TweenCallback callback) {
    return Edit([&](Sequence& s) { s.AppendCallback(std::move(callback)); });
}

SequenceHandle& SequenceHandle::InsertCallback(float time, TweenCallback callback) {
    return Edit([&](Sequence& s) { s.InsertCallback(time, std::move(callback)); });
}

// Copies the weak reference, so both handles name the same tween and neither keeps it alive.
SequenceHandle::operator TweenHandle() const { return TweenHandle(tween_); }

}  // namespace vg
