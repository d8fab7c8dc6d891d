/*
 * Assigns _DefaultMaterial as the shared material of sprite renderers, with _IncludeChildren
 * choosing between the object's own renderer and a walk through the hierarchy.
 */
#include "game/interaction/remove_highlight.hpp"

#include "engine/core/fields.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace veldgrim::Quillon {

void RemoveHighlight::Remove() {
    if (!_IncludeChildren) {
        if (auto* renderer = GetComponent<vg::SpriteRenderer>())
            renderer->SetSharedMaterial(_DefaultMaterial);
        return;
    }
    // The name must match exactly, so an object called Ghost2 would still get the plain material.
    // The test applies to the object itself as well as to those below it.
    for (vg::SpriteRenderer* renderer : Object().GetComponentsInChildren<vg::SpriteRenderer>())
        if (renderer->Object().Name() != kGhostName) renderer->SetSharedMaterial(_DefaultMaterial);
}

VG_COMPONENT(RemoveHighlight, vg::Component) {
    t.Field("_IncludeChildren", &RemoveHighlight::_IncludeChildren);
    t.Field("_DefaultMaterial", &RemoveHighlight::_DefaultMaterial);
    t.Method("Remove", &RemoveHighlight::Remove);
}

}  // namespace veldgrim::Quillon
