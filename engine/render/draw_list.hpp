#pragma once
// A frame as a list of drawing commands in screen pixels (origin top-left, y down): the renderer
// records the cameras' sprites and the widget layer into it, and a painter turns it into pixels,
// the software rasterizer headless (Rasterize) or the window's GPU renderer. Everything is
// clipped to the current clip rectangle (the whole frame, or what PushClip narrowed it to).
//
// Shapes can be given in a local space through an affine map `toScreen` (a glm::mat3 taking
// (x, y, 1) to screen pixels). Local spaces are y up: a picture's top row lands at max.y.
//
// Commands hold their pictures, so a recorded list stays drawable after the objects that gave
// them are gone.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/raster.hpp"

namespace vg {

// Screen pixels, origin top-left, y down.
struct ScreenRectF {
    float x = 0, y = 0, width = 0, height = 0;
};

struct DrawCommand {
    enum class Kind : uint8_t {
        Clear,  // `rect` overwritten with `colour`, nothing blended
        Quad,   // `quad` blended over what is below, inside `rect` (the clip)
    };
    Kind kind = Kind::Quad;
    IntRect rect;
    Rgba8 colour{0};
    ScreenQuad quad;
    std::shared_ptr<const Surface> texture;  // null: a flat colour (white shaded by `shading`)
    uint64_t textureId = 0;                  // the picture's content when it was recorded
    IntRect source;
    SpriteShading shading;

    // Draws the same pixels as `other` (pictures compared by their content).
    bool SameAs(const DrawCommand& other) const;
    // The pixels it may touch (within its clip).
    IntRect Bounds() const;
};

// The smallest rectangle containing both (an empty one counts as nothing).
IntRect Union(const IntRect& a, const IntRect& b);
IntRect Intersect(const IntRect& a, const IntRect& b);
inline bool IsEmpty(const IntRect& r) { return r.width <= 0 || r.height <= 0; }

class DrawList {
  public:
    explicit DrawList(glm::ivec2 size = {0, 0});

    // Empties the list for a frame of `size` (keeps its storage).
    void Reset(glm::ivec2 size);
    glm::ivec2 Size() const { return size_; }
    const std::vector<DrawCommand>& Commands() const { return commands_; }
    // True when both lists draw the same frame.
    bool SameAs(const DrawList& other) const;
    // Where this frame may differ from `before`: empty when it is the same frame; the whole
    // frame when its size changed.
    IntRect ChangedSince(const DrawList& before) const;

    // Narrows drawing to the intersection of the current clip and `rect`; PopClip undoes it.
    void PushClip(const IntRect& rect);
    void PopClip();
    const IntRect& Clip() const { return clips_.back(); }

    // Overwrites `rect` (within the current clip) with a colour.
    void Clear(const IntRect& rect, Rgba8 colour);
    // `texture` may be null: the quad is then a flat colour.
    void Quad(const ScreenQuad& quad, std::shared_ptr<const Surface> texture, const IntRect& source,
              const SpriteShading& shading);

    void FillRect(const ScreenRectF& rect, const glm::vec4& colour);
    void Fill(const glm::mat3& toScreen, glm::vec2 min, glm::vec2 max, const glm::vec4& colour);

    // Part of a picture (`source` in its pixels, from the top-left) stretched over a rectangle.
    // A text image is a picture too: white glyphs tinted with the text colour.
    void Image(std::shared_ptr<const Surface> picture, const IntRect& source,
               const ScreenRectF& rect, const glm::vec4& tint);
    void Image(std::shared_ptr<const Surface> picture, const IntRect& source,
               const glm::mat3& toScreen, glm::vec2 min, glm::vec2 max, const glm::vec4& tint);
    // A whole sprite (its rectangle of its texture) over a rectangle.
    void Image(const Sprite& sprite, const ScreenRectF& rect, const glm::vec4& tint);

  private:
    static ScreenQuad QuadOf(const glm::mat3& toScreen, glm::vec2 min, glm::vec2 max);

    glm::ivec2 size_{0};
    std::vector<IntRect> clips_;
    std::vector<DrawCommand> commands_;
};

// Paints the list with the software rasterizer; `target` takes the list's size. With `area`,
// only that part is painted again (the rest of `target` is kept).
void Rasterize(const DrawList& list, Surface& target);
void Rasterize(const DrawList& list, Surface& target, const IntRect& area);

}  // namespace vg
