/*
 * Each delay is a small coroutine that waits once and then calls the action, started on the host
 * so that the host's lifetime bounds it.
 */
#include "game/core/helpers/component_extensions.hpp"

namespace veldgrim::ComponentExtensions {
namespace {

// The action is taken by value because the coroutine outlives the Invoke call; a reference would
// dangle after the first wait.
vg::Routine AfterGameTime(std::function<void()> action, float time) {
    co_await vg::WaitSeconds{time};
    if (action) action();
}

vg::Routine AfterRealTime(std::function<void()> action, float time) {
    co_await vg::WaitRealSeconds{time};
    if (action) action();
}

}  // namespace

vg::RoutineHandle Invoke(vg::Component& host, std::function<void()> action, float time) {
    return host.StartRoutine(AfterGameTime(std::move(action), time));
}

vg::RoutineHandle InvokeRealTime(vg::Component& host, std::function<void()> action, float time) {
    return host.StartRoutine(AfterRealTime(std::move(action), time));
}

}  // namespace veldgrim::ComponentExtensions
