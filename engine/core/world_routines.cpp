// The routine scheduler and delayed calls of the world.
#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"

namespace vg {

// Routines are kept as stacks of coroutine frames, with the innermost child on top. Starting one
// registers its state and then runs it at once through Resume; later calls to ResumeRoutines
// continue it when the wait of its top frame is met. Stopping is immediate for a suspended routine
// and deferred for one that is executing. Delayed calls live in a separate list, polled by
// RunInvocations against game time. Both lists only mark entries as ended and erase them after a
// pass, so user code may start or stop things while a pass is indexing them.
RoutineHandle World::StartRoutine(Component& host, Routine routine) {
    if (!routine.Valid()) return {};
    if (!host.object_->activeInHierarchy_ || host.destroyPending_) {
        log::Error("Routine not started: object '" + host.object_->Name() + "' is inactive");
        return {};  // the routine's frame is freed with `routine`
    }
    auto state = std::make_shared<RoutineState>();
    state->world = this;
    state->host = &host;
    state->startedFrame = time_.frameCount;
    // From here the state's stack owns the frame; Resume or DestroyFrames frees it.
    Routine::Handle h = routine.Release();
    h.promise().state = state.get();
    state->stack.push_back(h);
    routines_.push_back(state);
    Resume(*state);  // runs up to its first wait, as a call would
    return RoutineHandle(state);
}

void World::Resume(RoutineState& s) {
    s.running = true;
    while (!s.stack.empty() && !s.stopRequested) {
        Routine::Handle top = s.stack.back();
        // Clears the request that was just met, so that what is read after the resume was set by
        // this run.
        top.promise().wait = {};
        top.resume();
        if (top.done()) {
            // The exception is stored in the promise, which dies with the frame, so it is taken
            // out before destroy().
            std::exception_ptr error = top.promise().exception;
            top.destroy();
            s.stack.pop_back();
            if (error) {
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception& e) {
                    log::Error("Routine on '" + s.host->Object().Name() + "' failed: " + e.what());
                } catch (...) {
                    log::Error("Routine on '" + s.host->Object().Name() + "' failed");
                }
                break;  // the whole routine ends with its failing part
            }
            continue;  // the parent goes on at once
        }
        if (top.promise().wait.kind == WaitKind::Child) continue;  // run the new child now
        break;
    }
    s.running = false;
    if (s.stopRequested || s.stack.empty()) {
        s.DestroyFrames();
        s.finished = true;
    }
}

// Only the top frame's wait counts, since its parents are waiting for it. Time and condition waits
// are polled in the NextFrame pass: with `until` at 5.0 and frames at 4.98 and 5.01, the routine
// goes on at 5.01.
void World::ResumeRoutines(WaitKind phase) {
    // Routines started during this pass wait for the next one.
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        // The copy keeps the state alive and reachable even if the resumed code starts routines
        // and routines_ reallocates.
        std::shared_ptr<RoutineState> s = routines_[i];
        if (s->finished || s->stack.empty()) continue;
        if (s->startedFrame == time_.frameCount && phase == WaitKind::NextFrame) {
            const WaitRequest& w0 = s->stack.back().promise().wait;
            if (w0.kind == WaitKind::NextFrame) continue;  // started this frame: resume next frame
        }
        const WaitRequest& w = s->stack.back().promise().wait;
        bool ready = false;
        switch (w.kind) {
            case WaitKind::None:
            case WaitKind::NextFrame:
                ready = phase == WaitKind::NextFrame;
                break;
            case WaitKind::GameTime:
                ready = phase == WaitKind::NextFrame && time_.time >= w.until;
                break;
            case WaitKind::RealTime:
                ready = phase == WaitKind::NextFrame && time_.realtimeSinceStartup >= w.until;
                break;
            case WaitKind::Condition:
                ready = phase == WaitKind::NextFrame && w.condition && w.condition();
                break;
            case WaitKind::EndOfFrame:
                ready = phase == WaitKind::EndOfFrame;
                break;
            case WaitKind::FixedStep:
                ready = phase == WaitKind::FixedStep;
                break;
            case WaitKind::Child:
                break;
        }
        if (ready && !s->finished) Resume(*s);
    }
    std::erase_if(routines_, [](const auto& s) { return s->finished; });
}

void World::StopRoutine(const RoutineHandle& handle) {
    auto s = handle.Lock();
    if (!s || s->finished) return;
    s->stopRequested = true;
    // A coroutine that is executing can't have its frame destroyed, so one that stops itself only
    // sets the request; Resume frees the frames once control returns to it.
    if (!s->running) {
        s->DestroyFrames();
        s->finished = true;
    }
}

void World::StopRoutines(const Component& host) {
    for (auto& s : routines_) {
        if (s->host != &host || s->finished) continue;
        s->stopRequested = true;
        if (!s->running) {
            s->DestroyFrames();
            s->finished = true;
        }
    }
}

// Finished states stay in the list until the next ResumeRoutines pass, so the list's size would
// count too many.
size_t World::RunningRoutineCount() const {
    return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                             [](const auto& s) { return !s->finished; }));
}

void World::Invoke(Component& host, std::string method, float delay, float repeat) {
    if (!host.type_->FindMethod(method)) {
        log::Error("Invoke: '" + host.type_->name + "' has no method '" + method + "'");
        return;
    }
    // A negative delay counts as zero. At time 10, a delay of 0.5 and a repeat of 2 give calls due
    // at 10.5, 12.5, 14.5 and so on; a repeat of zero or less means a single call.
    invocations_.push_back(
        {Ref<Component>(&host), std::move(method), time_.time + std::max(0.0f, delay), repeat});
}

void World::CancelInvoke(const Component& host, std::string_view method) {
    for (auto& inv : invocations_)
        if (inv.host.Get() == &host && (method.empty() || inv.method == method))
            inv.cancelled = true;
}

bool World::IsInvoking(const Component& host, std::string_view method) const {
    return std::any_of(invocations_.begin(), invocations_.end(), [&](const Invocation& inv) {
        return !inv.cancelled && inv.host.Get() == &host &&
               (method.empty() || inv.method == method);
    });
}

void World::RunInvocations() {
    // Calls added by the methods run here wait for the next pass, even with no delay.
    size_t count = invocations_.size();
    for (size_t i = 0; i < count; ++i) {
        if (invocations_[i].cancelled || invocations_[i].due > time_.time) continue;
        Component* host = invocations_[i].host.Get();
        if (!host) {
            invocations_[i].cancelled = true;
            continue;
        }
        // Copied because the entry may move if the called method grows invocations_.
        std::string method = invocations_[i].method;
        // The entry is updated before the call, so the method can cancel its own repetition. The
        // next due time builds on the previous one, not on the current time, so late frames cause
        // no drift; after a long frame, missed repeats are caught up one per pass.
        if (invocations_[i].repeat > 0)
            invocations_[i].due += invocations_[i].repeat;
        else
            invocations_[i].cancelled = true;
        host->CallMethod(method);  // may append to invocations_: index access stays valid
    }
    std::erase_if(invocations_, [](const Invocation& inv) { return inv.cancelled || !inv.host; });
}

}  // namespace vg
