/*
 * Works out how transparency groups add up along a branch of the scene. CombineGroups() applies
 * one object's groups to the state from above, and GroupStateOf() repeats that step from the root
 * down to a given object.
 */
#include "engine/ui/canvas_group.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/scene_object.hpp"

namespace vg {

GroupState CombineGroups(const GroupState& outer, const SceneObject& object) {
    auto groups = object.GetComponents<CanvasGroup>();
    std::erase_if(groups, [](const CanvasGroup* g) { return !g->Enabled(); });
    bool ignoreParents = std::any_of(groups.begin(), groups.end(),
                                     [](const CanvasGroup* g) { return g->IgnoreParentGroups; });
    // One enabled group that ignores its parents resets the state for the whole object, but the
    // object's other groups still apply: an outer alpha of 0.5 and a group alpha of 0.5 give 0.25,
    // or 0.5 after the reset.
    GroupState state = ignoreParents ? GroupState{} : outer;
    for (const CanvasGroup* g : groups) {
        state.alpha *= std::clamp(g->Alpha, 0.0f, 1.0f);
        state.interactable = state.interactable && g->Interactable;
        state.blocksRaycasts = state.blocksRaycasts && g->BlocksRaycasts;
    }
    return state;
}

GroupState GroupStateOf(const SceneObject& object) {
    std::vector<const SceneObject*> chain;
    // Collected from the object upwards, then applied in reverse, because a reset must discard
    // only what lies above it.
    for (const SceneObject* o = &object; o; o = o->GetTransform().Parent())
        chain.push_back(o);
    GroupState state;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        state = CombineGroups(state, **it);
    return state;
}

}  // namespace vg

using vg::CanvasGroup;

VG_COMPONENT(CanvasGroup, vg::Component) {
    t.Field("Alpha", &CanvasGroup::Alpha);
    t.Field("Interactable", &CanvasGroup::Interactable);
    t.Field("BlocksRaycasts", &CanvasGroup::BlocksRaycasts);
    t.Field("IgnoreParentGroups", &CanvasGroup::IgnoreParentGroups);
}
