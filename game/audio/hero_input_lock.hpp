#pragma once
// How the typing overlay holds the hero still. The hero's input switch (DisableInput) comes with
// the hero's walking issue; until it exists nothing is connected and the overlay only types.
#include <functional>

namespace veldgrim {

// Set by the hero when it exists; called with true every frame the overlay runs, false at its end.
std::function<void(bool disabled)>& HeroInputLock();

}  // namespace veldgrim
