/*
 * Keeps one flag, whether the sprite's own picture shows, and mirrors it into a float on the
 * renderer's material. Awake sends the authored flag through the same setter that later callers
 * use, so flag and material agree from the start. Without a renderer or material only the flag
 * changes.
 */
#include "game/interaction/interactive_highlight.hpp"

#include "engine/core/fields.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/interaction/highlight_parameters.hpp"

namespace veldgrim {

void InteractiveHighlight::Awake() { SetIsVisible(_ShowSprite); }

void InteractiveHighlight::SetIsVisible(bool visible) {
    _ShowSprite = visible;
    ApplyVisibility();
}

void InteractiveHighlight::ApplyVisibility() {
    // The material's flag means hidden, so it is the inverse: visible writes 0, not visible writes
    // 1.
    if (vg::Material* material = Material())
        material->SetFloat(HighlightParameters::kHideSprite, _ShowSprite ? 0.0f : 1.0f);
}

vg::SpriteRenderer* InteractiveHighlight::SpriteRenderer() {
    if (!_SpriteRenderer) _SpriteRenderer.Reset(GetComponent<vg::SpriteRenderer>());
    return _SpriteRenderer.Get();
}

vg::Material* InteractiveHighlight::Material() {
    vg::SpriteRenderer* renderer = SpriteRenderer();
    // The shared material is tested first because GetMaterial returns a reference and cannot
    // report that there is none.
    return renderer && renderer->SharedMaterial() ? &renderer->GetMaterial() : nullptr;
}

struct InteractiveHighlightDescription {
    static void Describe(vg::TypeBuilder<InteractiveHighlight>& t) {
        t.Field("_ShowSprite", &InteractiveHighlight::_ShowSprite);
        t.Field("_SpriteRenderer", &InteractiveHighlight::_SpriteRenderer);
    }
};

VG_COMPONENT(InteractiveHighlight, vg::Component) { InteractiveHighlightDescription::Describe(t); }

}  // namespace veldgrim
