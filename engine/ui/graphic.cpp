/*
 * Supplies what drawable widgets share: by default the pointer is tested against the object's own
 * rectangle, and waking adds a RectTransform if none is there.
 */
#include "engine/ui/graphic.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vg {

RectTransform* Graphic::Rect() const { return GetComponent<RectTransform>(); }

bool Graphic::HitTest(glm::vec2 screen) const { return GeometryOf(Object()).Contains(screen); }

void Graphic::Awake() {
    if (!Rect()) Object().AddComponent<RectTransform>();
}

}  // namespace vg

using vg::Graphic;

VG_COMPONENT(Graphic, vg::Component) {
    t.Field("Color", &Graphic::Color);
    t.Field("RaycastTarget", &Graphic::RaycastTarget);
}
