#include "game/camera/mask_screen_space.hpp"

#include "engine/ui/rect_transform.hpp"

namespace veldgrim {

void MaskScreenSpace::OnPointerReleased(vg::PointerEvent& e) {
    // The release goes to the pressed widget wherever it happens; only one on the widget counts.
    const vg::RectTransform* rect = GetComponent<vg::RectTransform>();
    if (!rect || !rect->ContainsScreenPoint(e.position)) return;
    if (vg::Component* mask = _ClickableItem.Get()) mask->OnPointerDown();
}

void MaskScreenSpace::Describe(vg::TypeBuilder<MaskScreenSpace>& t) {
    t.Field("_ClickableItem", &MaskScreenSpace::_ClickableItem);
}

}  // namespace veldgrim

using veldgrim::MaskScreenSpace;

VG_COMPONENT(MaskScreenSpace, vg::Component) { MaskScreenSpace::Describe(t); }
