// The routine scheduler and delayed calls of the world.
#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"

namespace vg {
namespace {

// A host's own list of what it runs. What has ended is dropped whenever the list would need
// more room: it stays about as long as what still runs, and adding to it stays cheap.
template <class T, class Ended>
void AddToHostList(std::vector<std::weak_ptr<T>>& list, const std::shared_ptr<T>& item,
                   Ended ended) {
    // Purging only at full capacity spreads its cost over many additions. With capacity 4 and
    // three ended entries, the purge leaves one and the new item needs no reallocation; if nothing
    // has ended, push_back grows the list as usual.
    if (list.size() == list.capacity())
        std::erase_if(list, [&](const std::weak_ptr<T>& w) {
            auto live = w.lock();
            return !live || ended(*live);
        });
    list.push_back(item);
}

}  // namespace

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
    // Ownership of the frame passes from `routine` to the state's stack here, so from now on it is
    // freed by Resume or DestroyFrames.
    Routine::Handle h = routine.Release();
    h.promise().state = state.get();
    state->stack.push_back(h);
    routines_.push_back(state);
    // Both lists must hold the state before the first Resume, so that a body that stops its host's
    // routines finds itself among them.
    AddToHostList(host.routines_, state, [](const RoutineState& s) { return s.finished; });
    Resume(*state);  // runs up to its first wait, as a call would
    return RoutineHandle(state);
}

// Runs the innermost frame, at the back of the stack, until it suspends on something other than a
// child or the stack empties. While `running` is set, StopRoutine and StopRoutines only raise
// `stopRequested`, because destroying a coroutine frame that is executing is undefined behaviour.
void World::Resume(RoutineState& s) {
    s.running = true;
    while (!s.stack.empty() && !s.stopRequested) {
        Routine::Handle top = s.stack.back();
        // Cleared so that the wait read after resume() comes from this run and not from the
        // previous suspension.
        top.promise().wait = {};
        top.resume();
        if (top.done()) {
            // Copied out first, since the promise that holds the exception dies with the frame.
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
    // A stop requested from inside the body is carried out here, when no frame is executing any
    // more.
    if (s.stopRequested || s.stack.empty()) {
        s.DestroyFrames();
        s.finished = true;
    }
}

// One pass for one point of the frame. Time and condition waits are polled in the NextFrame pass;
// EndOfFrame and FixedStep waits answer only to their own passes.
void World::ResumeRoutines(WaitKind phase) {
    if (routines_.empty()) return;
    // Routines started during this pass wait for the next one.
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy of the pointer, because a resumed body may start routines and make routines_
        // reallocate.
        std::shared_ptr<RoutineState> s = routines_[i];
        if (s->finished || s->stack.empty()) continue;
        // A routine started in frame 10 that waits for the next frame is skipped by frame 10's
        // pass and resumed in frame 11. Other kinds of wait are not held back by this.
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
    // Erased after the loop so that indices stay valid during it. Routines stopped between passes
    // also stay listed until here, which is why RunningRoutineCount filters on `finished`.
    std::erase_if(routines_, [](const auto& s) { return s->finished; });
}

void World::StopRoutine(const RoutineHandle& handle) {
    auto s = handle.Lock();
    if (!s || s->finished) return;
    s->stopRequested = true;
    if (!s->running) {
        s->DestroyFrames();
        s->finished = true;
    }
}

void World::StopRoutines(Component& host) {
    // Taken first: destroying a frame may start or stop routines of the same host.
    auto hosted = std::move(host.routines_);
    // Leaves a definitely empty list for routines that frame destructors may start.
    host.routines_.clear();
    cleanupSteps_ += hosted.size();
    for (const auto& w : hosted) {
        auto s = w.lock();
        if (!s || s->finished) continue;
        s->stopRequested = true;
        if (!s->running) {
            s->DestroyFrames();
            s->finished = true;
        }
    }
}

size_t World::RunningRoutineCount() const {
    return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                             [](const auto& s) { return !s->finished; }));
}

void World::Invoke(Component& host, std::string method, float delay, float repeat) {
    if (!host.type_->FindMethod(method)) {
        log::Error("Invoke: '" + host.type_->name + "' has no method '" + method + "'");
        return;
    }
    // `due` is an absolute game time: at time 10, a delay of 2 gives 12 and a delay of -1 gives
    // 10. Even then the call waits for RunInvocations.
    auto call = std::make_shared<DelayedCall>(DelayedCall{
        Ref<Component>(&host), std::move(method), time_.time + std::max(0.0f, delay), repeat});
    invocations_.push_back(call);
    AddToHostList(host.delayedCalls_, call, [](const DelayedCall& c) { return c.cancelled; });
}

// Only flags the calls, so a method being run by RunInvocations may cancel itself or others
// without disturbing that loop. RunInvocations erases them later.
void World::CancelInvoke(Component& host, std::string_view method) {
    cleanupSteps_ += host.delayedCalls_.size();
    for (const auto& w : host.delayedCalls_)
        if (auto call = w.lock())
            if (method.empty() || call->method == method) call->cancelled = true;
    if (method.empty()) host.delayedCalls_.clear();
}

bool World::IsInvoking(const Component& host, std::string_view method) const {
    return std::any_of(host.delayedCalls_.begin(), host.delayedCalls_.end(),
                       [&](const std::weak_ptr<DelayedCall>& w) {
                           auto call = w.lock();
                           return call && !call->cancelled &&
                                  (method.empty() || call->method == method);
                       });
}

void World::RunInvocations() {
    if (invocations_.empty()) return;
    // Calls added by the methods run below wait for the next pass, even if already due.
    size_t count = invocations_.size();
    for (size_t i = 0; i < count; ++i) {
        if (invocations_[i]->cancelled || invocations_[i]->due > time_.time) continue;
        // Held here: the call may append to invocations_ and move its elements.
        std::shared_ptr<DelayedCall> call = invocations_[i];
        Component* host = call->host.Get();
        if (!host) {
            call->cancelled = true;
            continue;
        }
        // Settled before the call, so a method that cancels its own repetition is not overruled,
        // and IsInvoking no longer counts a one-shot call while it runs. The next time builds on
        // the old `due`, not on the current time: due 1.0 with repeat 0.5, run at 2.2, becomes
        // 1.5, and later passes catch up one call at a time.
        if (call->repeat > 0)
            call->due += call->repeat;
        else
            call->cancelled = true;
        host->CallMethod(call->method);
    }
    std::erase_if(invocations_, [](const std::shared_ptr<DelayedCall>& call) {
        return call->cancelled || !call->host;
    });
}

}  // namespace vg
