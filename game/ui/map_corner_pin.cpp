/*
 * Converts a point on a sprite from the map's world through its camera to the screen, and from
 * there to an anchored position for this widget. Doing so in every LateUpdate lets the widget
 * follow changes of camera, sprite or screen.
 */
#include "game/ui/map_corner_pin.hpp"

#include "engine/core/fields.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/ui/map_scene_logic.hpp"

namespace veldgrim {

void MapCornerPin::LateUpdate() {
    const vg::SpriteRenderer* target = _Target.Get();
    const MapSceneLogic* map = MapSceneLogic::Instance();
    const vg::Camera* camera = map ? map->Camera.Get() : nullptr;
    auto* rect = GetComponent<vg::RectTransform>();
    if (!target || !camera || !rect) return;
    const vg::Bounds bounds = target->GetBounds();
    const glm::vec3 size = bounds.Max() - bounds.Min();
    // The inset points inwards from whichever corner is chosen.
    const glm::vec2 inwards(_Corner.x > 0.5f ? -_Inset.x : _Inset.x,
                            _Corner.y > 0.5f ? -_Inset.y : _Inset.y);
    // For a sprite from (0, 0) to (10, 6), corner (1, 1) with inset (0.3, 0.3) gives (9.7, 5.7);
    // corner (0, 0) gives (0.3, 0.3).
    const glm::vec3 corner =
        bounds.Min() + glm::vec3(size.x * _Corner.x + inwards.x, size.y * _Corner.y + inwards.y, 0);
    const glm::vec3 screen = camera->WorldToScreenPoint(corner);
    glm::vec2 anchored;
    // When the conversion fails, the widget keeps its last position.
    if (rect->AnchoredPositionAt({screen.x, screen.y}, anchored)) rect->AnchoredPosition = anchored;
}

}  // namespace veldgrim

using veldgrim::MapCornerPin;

VG_COMPONENT(MapCornerPin, vg::Component) {
    t.Field("_Target", &MapCornerPin::_Target);
    t.Field("_Corner", &MapCornerPin::_Corner);
    t.Field("_Inset", &MapCornerPin::_Inset);
}
