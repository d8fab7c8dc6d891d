#pragma once
// Delayed callbacks as routines on a host component: they never fire once the host is destroyed or
// its object deactivated.
#include <functional>

#include "engine/core/component.hpp"

namespace veldgrim::ComponentExtensions {

// After `time` seconds of game time (slowed or stopped by the time scale).
vg::RoutineHandle Invoke(vg::Component& host, std::function<void()> action, float time);
// After `time` unscaled seconds: fires while the game is paused too.
vg::RoutineHandle InvokeRealTime(vg::Component& host, std::function<void()> action, float time);

}  // namespace veldgrim::ComponentExtensions
