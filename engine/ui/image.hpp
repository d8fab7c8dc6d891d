#pragma once
// A picture filling the widget's rectangle: a sprite by name, or a plain colour without one.
// With PreserveAspect the sprite keeps its shape, as large as fits, centred.
#include "engine/render/sprite.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_geometry.hpp"

namespace vg {

class Image : public Graphic {
  public:
    SpritePtr Sprite;
    bool PreserveAspect = false;

    void SetSprite(SpritePtr sprite) { Sprite = std::move(sprite); }
    // The part of the rectangle (own space) the picture covers.
    void DrawnArea(const RectGeometry& geometry, glm::vec2& min, glm::vec2& max) const;
    void Paint(DrawList& list, const glm::vec4& tint) const override;
};

// A texture (a sprite's whole picture) with a rectangle of it given in normalised coordinates:
// UVRect (x, y, width, height), (0,0) the picture's bottom-left corner.
class RawImage : public Graphic {
  public:
    SpritePtr Texture;
    glm::vec4 UVRect{0.0f, 0.0f, 1.0f, 1.0f};

    void Paint(DrawList& list, const glm::vec4& tint) const override;
};

}  // namespace vg
