#pragma once
// Immediate 2D drawing in screen pixels (origin top-left, y down) over the rendered frame: the
// widget layer draws through it after the cameras. Everything is clipped to the current clip
// rectangle (the whole surface, or what PushClip narrowed it to).
//
// Shapes can be given in a local space through an affine map `toScreen` (a glm::mat3 taking
// (x, y, 1) to screen pixels). Local spaces are y up: a picture's top row lands at max.y.
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/raster.hpp"

namespace vg {

// Screen pixels, origin top-left, y down.
struct ScreenRectF {
    float x = 0, y = 0, width = 0, height = 0;
};

class DrawList {
  public:
    explicit DrawList(Surface& target);

    Surface& Target() { return target_; }
    glm::ivec2 Size() const { return target_.Size(); }

    // Narrows drawing to the intersection of the current clip and `rect`; PopClip undoes it.
    void PushClip(const IntRect& rect);
    void PopClip();
    const IntRect& Clip() const { return clips_.back(); }

    void FillRect(const ScreenRectF& rect, const glm::vec4& colour);
    void Fill(const glm::mat3& toScreen, glm::vec2 min, glm::vec2 max, const glm::vec4& colour);

    // Part of a picture (`source` in its pixels, from the top-left) stretched over a rectangle.
    // A text image is a picture too: white glyphs tinted with the text colour.
    void Image(const Surface& picture, const IntRect& source, const ScreenRectF& rect,
               const glm::vec4& tint);
    void Image(const Surface& picture, const IntRect& source, const glm::mat3& toScreen,
               glm::vec2 min, glm::vec2 max, const glm::vec4& tint);
    // A whole sprite (its rectangle of its texture) over a rectangle.
    void Image(const Sprite& sprite, const ScreenRectF& rect, const glm::vec4& tint);

  private:
    static ScreenQuad QuadOf(const glm::mat3& toScreen, glm::vec2 min, glm::vec2 max);

    Surface& target_;
    std::vector<IntRect> clips_;
};

}  // namespace vg
