/*
 * Intersects the pixel rectangles of the enabled masks met while walking from an object up to its
 * root, so each further mask can only narrow the result.
 */
#include "engine/ui/rect_mask.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/fields.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vg {

std::optional<IntRect> MaskedArea(const SceneObject& object) {
    std::optional<IntRect> area;
    for (const SceneObject* o = &object; o; o = o->GetTransform().Parent()) {
        const RectMask* mask = o->GetComponent<RectMask>();
        const RectTransform* rect = o->GetComponent<RectTransform>();
        if (!mask || !mask->Enabled() || !rect) continue;
        const ScreenRectF b = rect->ScreenBounds();
        // Rounds outward to keep partly covered pixels: x 10.4 with width 5.2 spans 10 to 16.
        const int x0 = static_cast<int>(std::floor(b.x)), y0 = static_cast<int>(std::floor(b.y));
        const int x1 = static_cast<int>(std::ceil(b.x + b.width));
        const int y1 = static_cast<int>(std::ceil(b.y + b.height));
        if (!area) {
            area = IntRect{x0, y0, x1 - x0, y1 - y0};
            continue;
        }
        // The far edges come first, while x and y still hold the old corner.
        const int ax1 = std::min(area->x + area->width, x1);
        const int ay1 = std::min(area->y + area->height, y1);
        area->x = std::max(area->x, x0);
        area->y = std::max(area->y, y0);
        // Masks that don't overlap leave a zero size, which is not the same as no mask: 0 to 10
        // with 20 to 30 gives 10 - 20, clamped to 0.
        area->width = std::max(0, ax1 - area->x);
        area->height = std::max(0, ay1 - area->y);
    }
    return area;
}

}  // namespace vg

using vg::RectMask;

VG_COMPONENT(RectMask, vg::Component) {}
