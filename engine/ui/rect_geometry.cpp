/*
 * Finds where a widget lies by walking up the hierarchy: GeometryOf and ParentGeometryOf call each
 * other until they reach a root canvas or run out of parents. On the way back each RectTransform
 * places itself in the rectangle from above, so its map to the screen includes those of its
 * ancestors. Nothing is cached, so each query repeats the climb.
 */
#include "engine/ui/rect_geometry.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vg {

glm::vec2 RectGeometry::ToScreen(glm::vec2 local) const {
    glm::vec3 p = toScreen * glm::vec3(local, 1.0f);
    return {p.x, p.y};
}

bool RectGeometry::ToLocal(glm::vec2 screen, glm::vec2& local) const {
    float det = glm::determinant(glm::mat2(toScreen));
    // A flattened map has no inverse; local is left untouched in that case.
    if (std::abs(det) < 1e-12f) return false;
    glm::vec3 p = glm::inverse(toScreen) * glm::vec3(screen, 1.0f);
    local = {p.x, p.y};
    return true;
}

bool RectGeometry::Contains(glm::vec2 screen) const {
    glm::vec2 local;
    if (!ToLocal(screen, local)) return false;
    // Testing in local space keeps the hit test exact for rotated widgets, where Bounds would be
    // too large.
    return local.x >= min.x && local.x < max.x && local.y >= min.y && local.y < max.y;
}

ScreenRectF RectGeometry::Bounds() const {
    glm::vec2 corners[4] = {ToScreen(min), ToScreen({max.x, min.y}), ToScreen(max),
                            ToScreen({min.x, max.y})};
    glm::vec2 lo = corners[0], hi = corners[0];
    for (const glm::vec2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

static RectGeometry WholeScreen(World& world) {
    glm::vec2 screen = world.App().ScreenSize();
    RectGeometry g;
    // glm takes columns, so this maps (x, y) to (x, screen.y - y), turning y up into y down.
    g.toScreen = glm::mat3(1, 0, 0, 0, -1, 0, 0, screen.y, 1);
    g.max = screen;
    return g;
}

RectGeometry GeometryOf(const SceneObject& object) {
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsRoot())
        return canvas->Geometry();
    RectGeometry outer = ParentGeometryOf(object);
    if (const RectTransform* rect = object.GetComponent<RectTransform>())
        return rect->PlaceIn(outer);
    return outer;
}

RectGeometry ParentGeometryOf(const SceneObject& object) {
    const SceneObject* parent = object.GetTransform().Parent();
    return parent ? GeometryOf(*parent) : WholeScreen(object.GetWorld());
}

}  // namespace vg
