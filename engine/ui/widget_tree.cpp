/*
 * Goes depth first, handing each object's combined group state down to its children, so the chain
 * of parents is looked up only once, at the root.
 */
#include "engine/ui/widget_tree.hpp"

#include <vector>

#include "engine/core/scene_object.hpp"

namespace vg {

static void Visit(SceneObject& object, const GroupState& outer,
                  const std::function<void(SceneObject&, const GroupState&)>& visit) {
    // Ends the whole branch: children of an inactive object are not visited either.
    if (!object.ActiveInHierarchy()) return;
    GroupState state = CombineGroups(outer, object);
    visit(object, state);
    // By index: a visitor may add children.
    const auto& children = object.GetTransform().Children();
    for (size_t i = 0; i < children.size(); ++i)
        Visit(*children[i], state, visit);
}

void VisitWidgetTree(SceneObject& root,
                     const std::function<void(SceneObject&, const GroupState&)>& visit) {
    // The walk may start below other groups, whose effect must still count.
    GroupState outer =
        root.GetTransform().Parent() ? GroupStateOf(*root.GetTransform().Parent()) : GroupState{};
    Visit(root, outer, visit);
}

}  // namespace vg
