/*
 * Gathers the places the cursor can jump to and sorts them into stepping order. CollectHotspots
 * takes one source, the open close-up or else the play field, and turns to widgets when that gave
 * nothing or time stands still. Each candidate is kept only if a query at its point finds that
 * same object first, so covered objects drop out. Points are world units for colliders and screen
 * pixels for widgets, and one list never mixes the two. Nothing is cached, so the result holds for
 * the moment of the call.
 */
#include "game/input/hotspot_cycle.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/layer_mask.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "game/input/cursor_controller.hpp"
#include "game/input/cursor_links.hpp"
#include "game/puzzles/mini_scene_controller.hpp"

namespace veldgrim {
namespace {

// Sample points across an area, its centre first: most areas are found there.
constexpr int kGrid = 5;
// Widgets whose centres lie this close in height count as one row.
constexpr float kRowPixels = 16.0f;

// The collider a tap at `point` reaches first: on the clickable layer for the play field's
// objects, among every pointer layer for a close-up's areas.
const vg::Collider2D* FirstAt(vg::World& world, glm::vec2 point, bool clickable) {
    vg::PhysicsWorld2D& physics = vg::PhysicsWorld2D::Of(world);
    if (!clickable) return physics.OverlapPoint(point);
    const uint32_t mask = 1u << world.LayerIndex(CursorController::kClickableLayerName);
    // A ray of zero length tests just the point itself, while the mask leaves out colliders on
    // other layers that lie over it.
    const vg::RaycastHit2D hit = physics.Raycast(point, glm::vec2(0.0f), 0.0f, mask);
    return hit ? hit.collider : nullptr;
}

vg::Collider2D* LiveCollider(vg::SceneObject& object) {
    for (vg::Collider2D* collider : object.GetComponents<vg::Collider2D>())
        if (collider->IsActiveAndEnabled()) return collider;
    return nullptr;
}

// Tries the centre, then a grid of points over the bounds. A point counts if it lies inside the
// shape and no other collider is found before this one, so concave or partly covered areas can
// still yield one.
std::optional<glm::vec2> PointOf(vg::World& world, vg::Collider2D& collider, bool clickable) {
    const vg::Bounds2D bounds = collider.Bounds();
    auto reaches = [&](glm::vec2 p) {
        return collider.OverlapPoint(p) && FirstAt(world, p, clickable) == &collider;
    };
    if (reaches(bounds.Center())) return bounds.Center();
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) {
            // Points sit in the middle of their cells, at 0.1, 0.3, 0.5, 0.7 and 0.9 of each side,
            // so none falls on the edge of the bounds. A small gap between samples can still be
            // missed.
            const glm::vec2 t{(i + 0.5f) / kGrid, (j + 0.5f) / kGrid};
            const glm::vec2 p = bounds.min + t * bounds.Size();
            if (reaches(p)) return p;
        }
    return std::nullopt;
}

void AddFieldObjects(vg::World& world, std::vector<Hotspot>& out) {
    for (vg::Component* clickable : world.FindObjectsOfType<vg::Component>()) {
        if (!dynamic_cast<CursorClickable*>(clickable) || !clickable->IsActiveAndEnabled())
            continue;
        // One collider stands for the object: the first active one. If that is not a trigger the
        // object is skipped, even if a later collider is.
        vg::Collider2D* collider = LiveCollider(clickable->Object());
        if (!collider || !collider->IsTrigger) continue;
        if (const auto point = PointOf(world, *collider, true))
            out.push_back({vg::Ref<vg::SceneObject>(&clickable->Object()), *point, false});
    }
}

void AddCloseUpAreas(vg::World& world, vg::SceneObject& closeUp, std::vector<Hotspot>& out) {
    const vg::Camera* camera = vg::Camera::Main(world);
    if (!camera) return;
    const glm::vec2 screen(world.App().ScreenSize());
    for (vg::Collider2D* collider : closeUp.GetComponentsInChildren<vg::Collider2D>()) {
        if (!collider->IsActiveAndEnabled()) continue;
        const auto point = PointOf(world, *collider, false);
        if (!point) continue;
        const glm::vec3 s = camera->WorldToScreenPoint({*point, 0.0f});
        // Unlike play-field objects, close-up areas outside the screen are dropped.
        if (s.x < 0 || s.y < 0 || s.x > screen.x || s.y > screen.y) continue;
        out.push_back({vg::Ref<vg::SceneObject>(&collider->Object()), *point, false});
    }
}

void AddWidgets(vg::World& world, std::vector<Hotspot>& out) {
    const vg::EventSystem& events = vg::EventSystem::Of(world);
    for (vg::Selectable* widget : world.FindObjectsOfType<vg::Selectable>()) {
        if (!widget->IsActiveAndEnabled() || !widget->IsInteractable()) continue;
        const auto* rect = widget->GetComponent<vg::RectTransform>();
        if (!rect) continue;
        const vg::ScreenRectF r = rect->ScreenBounds();
        const glm::vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        // Only a widget a press at its centre reaches: not one under a panel.
        const std::vector<vg::RaycastHit> hits = events.RaycastAll(centre);
        if (hits.empty()) continue;
        const vg::SceneObject* top = hits.front().object.Get();
        bool reached = false;
        // The topmost hit is often a child, such as a button's label, so the climb through its
        // parents looks for the widget itself.
        for (const vg::SceneObject* o = top; o && !reached; o = o->GetTransform().Parent())
            reached = o == &widget->Object();
        if (reached) out.push_back({vg::Ref<vg::SceneObject>(&widget->Object()), centre, true});
    }
}

}  // namespace

std::optional<glm::vec2> ReachablePoint(vg::World& world, vg::SceneObject& object) {
    vg::Collider2D* collider = LiveCollider(object);
    if (!collider) return std::nullopt;
    // The object's own kind decides the query, so the answer agrees with the one CollectHotspots
    // gets for it as a play-field object or a close-up area.
    return PointOf(world, *collider, object.GetComponent<CursorClickable>() != nullptr);
}

std::vector<Hotspot> CollectHotspots(vg::World& world) {
    std::vector<Hotspot> out;
    MiniSceneController* closeUp = MiniSceneController::Find(world);
    if (world.GetTime().timeScale > 0.0f) {
        if (closeUp && closeUp->Enabled())
            AddCloseUpAreas(world, closeUp->Object(), out);
        else
            AddFieldObjects(world, out);
    }
    // Also reached in running play when no object or area has a reachable point.
    if (out.empty()) AddWidgets(world, out);
    // The scene reads sideways, left to right (top first); a menu row by row, as text does.
    std::stable_sort(out.begin(), out.end(), [](const Hotspot& a, const Hotspot& b) {
        // Rows are fixed bands of height, not distances between pairs, which keeps the ordering
        // consistent for the sort. Heights 90 and 102 both round to band 6 and are ordered by x;
        // 105 falls in band 7 and comes later.
        if (a.widget && b.widget) {
            const float rowA = std::round(a.point.y / kRowPixels);
            const float rowB = std::round(b.point.y / kRowPixels);
            if (rowA != rowB) return rowA < rowB;
            return a.point.x < b.point.x;
        }
        if (a.point.x != b.point.x) return a.point.x < b.point.x;
        // World y grows upwards, so the larger y is the higher object; widget rows above use
        // screen y, where the smaller value comes first.
        return a.point.y > b.point.y;
    });
    return out;
}

}  // namespace veldgrim
