/*
 * Small helpers that turn a destination, a side or two points into calls on a path mover or plain
 * values.
 */
#include "game/scenes/characters/character_walk.hpp"

#include "engine/core/transform.hpp"

namespace veldgrim {

bool WalkTo(PathMover& mover, glm::vec3 destination, Facing facing) {
    return mover.GoToPosition(destination, nullptr, facing, "", true);
}

bool Face(PathMover& mover, Facing facing) {
    return WalkTo(mover, mover.GetTransform().Position(), facing);
}

// Equal x counts as right: only a target strictly to the left gives Forceleft.
Facing FacingTowards(glm::vec3 from, glm::vec3 to) {
    return to.x < from.x ? Facing::Forceleft : Facing::Forceright;
}

// Depth is ignored: (0, 0, 5) and (3, 4, -2) are 5 apart.
float PlaneDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x, a.y) - glm::vec2(b.x, b.y));
}

}  // namespace veldgrim
