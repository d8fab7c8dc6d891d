/*
 * Copies the current tuning values onto a rectangle on each Update: the right and top offsets
 * become its anchored position, the inventory scale its x and y scale. A position or scale set
 * elsewhere therefore lasts only until the next Update.
 */
#include "game/camera/ui_scale.hpp"

#include "engine/ui/rect_transform.hpp"
#include "game/debug/tuning_options.hpp"

namespace veldgrim {

void UIScale::Update() {
    if (!_Rect) _Rect.Reset(GetComponent<vg::RectTransform>());
    vg::RectTransform* rect = _Rect.Get();
    if (!rect) return;
    const TuningOptions& tuning = TuningOptions::Current();
    rect->AnchoredPosition = {static_cast<float>(tuning.RightOffset()),
                              static_cast<float>(tuning.TopOffset())};
    const float scale = tuning.InventoryScale();
    rect->SetLocalScale({scale, scale, 1.0f});
}

void UIScale::Describe(vg::TypeBuilder<UIScale>& t) { t.Field("_Rect", &UIScale::_Rect); }

}  // namespace veldgrim

using veldgrim::UIScale;

VG_COMPONENT(UIScale, vg::Component) { UIScale::Describe(t); }
