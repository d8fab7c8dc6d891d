#pragma once
// The walks every character of a scene makes through its own path mover: a plain walk to a point,
// and facing a side, which is a walk of no length whose arrival turns the walker.
#include <glm/glm.hpp>

#include "game/walking/path_mover.hpp"

namespace veldgrim {

using Facing = PathMover::DestinationDirection;

// A walk with no item to use and no trigger on arrival, interruptible.
bool WalkTo(PathMover& mover, glm::vec3 destination, Facing facing = Facing::Free);
bool Face(PathMover& mover, Facing facing);
// The side from which `from` faces `to`.
Facing FacingTowards(glm::vec3 from, glm::vec3 to);
// Distance in the plane of the scene (x and y).
float PlaneDistance(glm::vec3 a, glm::vec3 b);

}  // namespace veldgrim
