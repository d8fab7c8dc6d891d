#pragma once
// Where a widget rectangle lies on the screen: the rectangle in its own space (units of its
// canvas, y up, origin at the pivot) and the 2D affine map from that space to screen pixels
// (origin top-left, y down).
#include <glm/glm.hpp>

#include "engine/render/draw_list.hpp"

namespace vg {

class SceneObject;

// Whether a screen point lies in a screen rectangle (left and top edges inside).
inline bool Contains(const ScreenRectF& r, glm::vec2 p) {
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

struct RectGeometry {
    glm::mat3 toScreen{1.0f};
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 ToScreen(glm::vec2 local) const;
    // False when the map cannot be inverted (a zero scale).
    bool ToLocal(glm::vec2 screen, glm::vec2& local) const;
    bool Contains(glm::vec2 screen) const;
    // The bounding box of the four corners on the screen.
    ScreenRectF Bounds() const;
};

// The rectangle of any object under a canvas. Objects without a RectTransform take their
// parent's rectangle; a root canvas gives the part of the screen it covers; with no canvas above,
// the whole screen.
RectGeometry GeometryOf(const SceneObject& object);
// The rectangle an object is placed in: its parent's, or the whole screen for a root object.
RectGeometry ParentGeometryOf(const SceneObject& object);

}  // namespace vg
