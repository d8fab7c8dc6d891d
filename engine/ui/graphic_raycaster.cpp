/*
 * Finds the graphics under a screen point by walking a root canvas's widget tree in drawing order.
 * The event system asks only raycasters that sit on root canvas objects, and joins their results.
 */
#include "engine/ui/graphic_raycaster.hpp"

#include <algorithm>

#include "engine/core/fields.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/widget_tree.hpp"

namespace vg {

// Searches from this object upwards and passes over nested canvases, since only a root canvas
// defines the area and the tree to search.
Canvas* GraphicRaycaster::GetCanvas() const {
    for (SceneObject* o = &Object(); o; o = o->GetTransform().Parent())
        if (auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->IsRoot()) return canvas;
    return nullptr;
}

std::vector<RaycastHit> GraphicRaycaster::Raycast(glm::vec2 screen) const {
    std::vector<RaycastHit> hits;
    Canvas* canvas = GetCanvas();
    // The rectangle test rejects points outside a camera's viewport, where graphics may extend but
    // are clipped.
    if (!canvas || !canvas->IsActiveAndEnabled() || !Contains(canvas->PixelRect(), screen))
        return hits;
    VisitWidgetTree(canvas->Object(), [&](SceneObject& o, const GroupState& groups) {
        // Leaves out this object's graphics only; each visited object is judged by its own
        // combined group state.
        if (!groups.blocksRaycasts) return;
        for (Graphic* g : o.GetComponents<Graphic>())
            if (g->Enabled() && g->RaycastTarget && g->HitTest(screen))
                hits.push_back({Ref<SceneObject>(&o), Ref<Graphic>(g), Ref<Canvas>(canvas)});
    });
    std::reverse(hits.begin(), hits.end());  // drawn last is on top
    return hits;
}

void GraphicRaycaster::Awake() { EventSystem::Of(GetWorld()); }

}  // namespace vg

using vg::GraphicRaycaster;

VG_COMPONENT(GraphicRaycaster, vg::Component) {}
