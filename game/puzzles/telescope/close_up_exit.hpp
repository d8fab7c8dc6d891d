#pragma once
// What the exits of the telescope and mechanism close-ups share: a release only counts when it
// does not end a swipe, and the hero must not walk off on the release that closed the view.
#include "engine/core/component.hpp"

namespace veldgrim {

// A swipe is being tracked, so a release now ends it rather than tapping.
bool SwipeInProgress(vg::World& world);

// The hero reads the closing release later in this frame: his input stays off until the frame's
// end, then becomes `afterwards`. The wait runs on the hero's mover, so it outlives a close-up
// that hides itself.
void HoldHeroInputThisFrame(vg::World& world, bool afterwards);

}  // namespace veldgrim
