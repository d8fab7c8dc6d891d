#pragma once
// What the graph needs to know about the walker that asks it: the walker component (PathMover)
// implements this. Kept narrow so the graph does not depend on the mover, the hero's carrying or
// scripted moves.
#include <glm/glm.hpp>

namespace veldgrim {

class PathUser {
  public:
    virtual ~PathUser() = default;
    // False while an animation or a script drives the walker (PathMover.IsMovementEnabled()).
    virtual bool IsMovementEnabled() const = 0;
    // True while the walker carries an item (PathMover.HeldItem set).
    virtual bool HoldsItem() const = 0;
    // Where the walker stands now (its scene object's world position): the start of a path.
    virtual glm::vec3 WalkerPosition() const = 0;
};

}  // namespace veldgrim
