#pragma once
// Small lookups the cow scene's scripts share: objects found by their scene names.
#include <string>

namespace vg {
class Animator;
class Component;
class SceneObject;
class World;
}  // namespace vg

namespace veldgrim::cow {

inline constexpr const char* kCowAnimator = "TheCowAnimator";
inline constexpr const char* kContraption = "Cage Contraption";

// The animator of the active object of that name; none when either is missing.
vg::Animator* AnimatorNamed(vg::World& world, const std::string& name);
// Switches the walking edge on the object of that name; a missing one is reported.
void ActivateEdge(vg::World& world, const std::string& name);
// Switches the trigger area of the component's own object.
void SetTriggerArea(vg::Component& owner, bool enabled);

}  // namespace veldgrim::cow
