/*
 * Governs the ownership of coroutine frames and records what a suspended routine waits for. The
 * await_suspend methods resume nothing themselves: they store a WaitRequest in the promise. A
 * frame belongs to its Routine until released, and frames on a RoutineState stack are destroyed
 * with that state.
 */
#include "engine/core/routine.hpp"

#include "engine/core/world.hpp"

namespace vg {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        // Emptying the source leaves one owner, so the frame is not destroyed twice.
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::ChildAwaiter::await_suspend(Handle parent) {
    RoutineState* state = parent.promise().state;
    parent.promise().wait = {WaitKind::Child, 0, {}};
    // The child needs the shared state too, because its own timed waits reach the world through
    // it. Its handle was already released, so the stack now owns the frame.
    child.promise().state = state;
    state->stack.push_back(child);
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    World& w = *h.promise().state->world;
    // The deadline is absolute: waiting 0.5 seconds at time 10 stores 10.5.
    h.promise().wait = {WaitKind::GameTime, w.GetTime().time + seconds, {}};
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    World& w = *h.promise().state->world;
    h.promise().wait = {WaitKind::RealTime, w.GetTime().realtimeSinceStartup + seconds, {}};
}

bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->finished && !s->stopRequested;
}

RoutineState::~RoutineState() { DestroyFrames(); }

void RoutineState::DestroyFrames() {
    // Innermost first: a parent's frame owns nothing of its child's.
    while (!stack.empty()) {
        stack.back().destroy();
        stack.pop_back();
    }
}

}  // namespace vg
