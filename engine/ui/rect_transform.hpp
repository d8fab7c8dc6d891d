#pragma once
// The rectangle of a widget, placed inside its parent's rectangle. Units are those of the canvas
// (screen pixels divided by the canvas scale), y up. Anchors are fractions of the parent
// rectangle ((0,0) its bottom-left corner, (1,1) its top-right one); the pivot is a fraction of
// this rectangle. The anchored position is the pivot's offset from the point the anchors give,
// and the size delta is how much bigger than the anchor span the rectangle is.
//
// Scale and rotation (about z) are the object's own transform, so tweens and animation curves of
// the transform move widgets too; the transform's position is not used.
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/ui/rect_geometry.hpp"

namespace vg {

class Canvas;

class RectTransform : public Component {
  public:
    glm::vec2 AnchorMin{0.5f};
    glm::vec2 AnchorMax{0.5f};
    glm::vec2 Pivot{0.5f};
    glm::vec2 AnchoredPosition{0.0f};
    glm::vec2 SizeDelta{100.0f};

    glm::vec3 LocalScale() const;
    void SetLocalScale(const glm::vec3& scale);

    // The rectangle inside a parent rectangle.
    RectGeometry PlaceIn(const RectGeometry& parent) const;
    RectGeometry Geometry() const { return GeometryOf(Object()); }
    glm::vec2 Size() const { return Geometry().Size(); }
    // Changes the size delta so that the rectangle gets this size with the current anchors.
    void SetSize(glm::vec2 size);
    ScreenRectF ScreenBounds() const { return Geometry().Bounds(); }
    bool ContainsScreenPoint(glm::vec2 screen) const { return Geometry().Contains(screen); }
    // A screen point in this rectangle's own space; false when the rectangle has no area.
    bool ScreenToLocalPoint(glm::vec2 screen, glm::vec2& local) const {
        return Geometry().ToLocal(screen, local);
    }
    // The anchored position that puts the pivot on a screen point (a widget following a finger).
    bool AnchoredPositionAt(glm::vec2 screen, glm::vec2& anchored) const;
    // The root canvas this rectangle is drawn on, if any.
    Canvas* GetCanvas() const;

  private:
    glm::vec2 AnchorReference(const RectGeometry& parent) const;
};

}  // namespace vg
