#pragma once
// A sideways drag through the input, as the swipe tracker sees it: a press, a first move past the
// tolerance that starts the swipe, one move to `toX`, the release.
#include "engine/core/world.hpp"

namespace veldgrim::test {

inline void SwipeDrag(vg::World& world, float fromX, float toX, float dt) {
    const float y = 360.0f;
    const float start = fromX + (toX > fromX ? 30.0f : -30.0f);
    world.GetInput().PointerDown({fromX, y});
    world.Step(dt);
    world.GetInput().PointerMove({start, y});
    world.Step(dt);
    world.GetInput().PointerMove({toX, y});
    world.Step(dt);
    world.GetInput().PointerUp({toX, y});
    world.Step(dt);
}

// The camera's movement along x for a drag from `fromX` to `toX` on a 1280-pixel-wide screen at
// the default swipe velocity of 25 units per screen width: the view follows the finger.
inline float SwipeShift(float fromX, float toX) {
    const float start = fromX + (toX > fromX ? 30.0f : -30.0f);
    return -(toX - start) / 1280.0f * 25.0f;
}

}  // namespace veldgrim::test
