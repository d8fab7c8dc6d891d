#pragma once
// A transparency group: fades, locks or lets the pointer through a whole subtree of widgets.
// Nested groups multiply their opacity; any group on the way up that is not interactable (or does
// not block raycasts) makes everything below it so, unless a group ignores its parents.
#include "engine/core/component.hpp"
#include "engine/tween/tween_handle.hpp"

namespace vg {

class SceneObject;

class CanvasGroup : public Component {
  public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;
    bool IgnoreParentGroups = false;
};

// Tweens the group's opacity to `alpha` over `duration` seconds of the world's scaled time (change
// it with SetUpdate). The group is the tween's target, so killing the group's tweens stops it; a
// destroyed group ends it untouched.
TweenHandle FadeAlpha(CanvasGroup& group, float alpha, float duration);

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
