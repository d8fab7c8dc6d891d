#pragma once
// A sprite part that glows while an inventory item is dragged over its object. A part whose own
// picture is not shown only shows its glow.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Material;
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class InteractiveHighlight : public vg::Component {
  public:
    bool IsVisible() const { return _ShowSprite; }
    void SetIsVisible(bool visible);
    // Found on the same object at first use.
    vg::SpriteRenderer* SpriteRenderer();
    // The renderer's own material; none without a renderer.
    vg::Material* Material();
    // Writes "_HideSprite" for the current visibility on the renderer's own material.
    void ApplyVisibility();

    void Awake() override;

  private:
    friend struct InteractiveHighlightDescription;
    bool _ShowSprite = true;
    vg::Ref<vg::SpriteRenderer> _SpriteRenderer;
};

}  // namespace veldgrim
