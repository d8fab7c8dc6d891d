#pragma once
// A transparency group: fades, locks or lets the pointer through a whole subtree of widgets.
// Nested groups multiply their opacity; any group on the way up that is not interactable (or does
// not block raycasts) makes everything below it so, unless a group ignores its parents.
#include "engine/core/component.hpp"

namespace vg {

class SceneObject;

class CanvasGroup : public Component {
  public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;
    bool IgnoreParentGroups = false;
};

// The combined effect of the enabled groups on an object and its ancestors.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const SceneObject& object);
// The state below `object`, given the state above it.
GroupState CombineGroups(const GroupState& outer, const SceneObject& object);

}  // namespace vg
