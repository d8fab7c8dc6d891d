#pragma once
// Routines: C++20 coroutines hosted by a component and resumed once per frame by the world.
//
//   vg::Routine Blink(Lamp& lamp) {
//       while (true) { lamp.Toggle(); co_await vg::WaitSeconds{0.5f}; }
//   }
//   StartRoutine(Blink(*this));
//
// A routine stops when its host is destroyed or the host's object becomes inactive.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace vg {

class World;
class Component;
struct RoutineState;

enum class WaitKind {
    None,
    NextFrame,
    GameTime,
    RealTime,
    Condition,
    EndOfFrame,
    FixedStep,
    Child
};

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double until = 0;  // GameTime / RealTime deadline
    std::function<bool()> condition;
};

class Routine {
  public:
    struct promise_type {
        WaitRequest wait;
        RoutineState* state = nullptr;
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool Valid() const { return static_cast<bool>(handle_); }

    // `co_await Child()` inside a routine runs the child to its end before continuing.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

  private:
    Handle handle_;
};

// What a caller keeps of a started routine; reads as not running once it ended or was stopped.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const;
    std::shared_ptr<RoutineState> Lock() const { return state_.lock(); }
    explicit operator bool() const { return IsRunning(); }

  private:
    std::weak_ptr<RoutineState> state_;
};

// Awaitables.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {WaitKind::NextFrame, 0, {}};
    }
    void await_resume() const noexcept {}
};

struct WaitSeconds {  // game (scaled) seconds
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitRealSeconds {  // unscaled seconds: keeps running while the game is paused
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = {WaitKind::Condition, 0, condition};
    }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const { return !condition(); }
    void await_suspend(Routine::Handle h) {
        auto c = condition;
        h.promise().wait = {WaitKind::Condition, 0, [c] { return !c(); }};
    }
    void await_resume() const noexcept {}
};

struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {WaitKind::EndOfFrame, 0, {}};
    }
    void await_resume() const noexcept {}
};

struct WaitFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {WaitKind::FixedStep, 0, {}};
    }
    void await_resume() const noexcept {}
};

// Waits for a routine started elsewhere.
struct WaitRoutine {
    RoutineHandle routine;
    bool await_ready() const { return !routine.IsRunning(); }
    void await_suspend(Routine::Handle h) {
        auto r = routine;
        h.promise().wait = {WaitKind::Condition, 0, [r] { return !r.IsRunning(); }};
    }
    void await_resume() const noexcept {}
};

// Scheduler bookkeeping for one started routine (a stack: the routine and its awaited children).
struct RoutineState {
    World* world = nullptr;
    Component* host =
        nullptr;  // valid while !finished: the world stops routines before a host dies
    std::vector<Routine::Handle> stack;
    bool finished = false;
    bool running = false;
    bool stopRequested = false;
    long long startedFrame = 0;

    ~RoutineState();
    void DestroyFrames();
};

}  // namespace vg
