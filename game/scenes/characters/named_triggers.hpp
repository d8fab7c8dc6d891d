#pragma once
// Creatures fire triggers on other objects of the scene found by name; a missing object or one
// without an animator is skipped, as optional parts of a scene are.
#include <string>

namespace vg {
class World;
}

namespace veldgrim {

void FireOnNamed(vg::World& world, const std::string& objectName, const std::string& trigger);

}  // namespace veldgrim
