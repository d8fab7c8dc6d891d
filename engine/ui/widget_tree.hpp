#pragma once
// Walks the active objects below a canvas in drawing order (parents before children, earlier
// siblings before later ones), with the transparency groups' combined effect at each object.
#include <functional>

#include "engine/ui/canvas_group.hpp"

namespace vg {

class SceneObject;

void VisitWidgetTree(SceneObject& root,
                     const std::function<void(SceneObject&, const GroupState&)>& visit);

}  // namespace vg
