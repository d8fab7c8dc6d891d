#pragma once
// A sprite: a rectangle of a texture with a pivot and a scale (pixels per world unit). Scene data
// names sprites by their file under data/sprites/ ("Items/Key" is data/sprites/Items/Key.png).
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/fields.hpp"
#include "engine/render/surface.hpp"

namespace vg {

// Texture pixels, origin top-left, y down.
struct IntRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const IntRect&) const = default;
};

class Sprite {
  public:
    // `pivot` is normalised over the rectangle: (0,0) its bottom-left, (1,1) its top-right.
    Sprite(std::string name, std::shared_ptr<const Surface> texture, IntRect rect,
           glm::vec2 pivot = glm::vec2(0.5f), float pixelsPerUnit = 100.0f,
           bool placeholder = false);
    // The whole texture.
    Sprite(std::string name, std::shared_ptr<const Surface> texture);

    const std::string& Name() const { return name_; }
    const Surface& Texture() const { return *texture_; }
    const std::shared_ptr<const Surface>& TexturePtr() const { return texture_; }
    const IntRect& Rect() const { return rect_; }
    glm::vec2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    bool IsPlaceholder() const { return placeholder_; }
    // True when the rectangle has no transparent pixel.
    bool Opaque() const { return opaque_; }

    // Size in world units (before the object's scale).
    glm::vec2 Size() const { return glm::vec2(rect_.width, rect_.height) / pixelsPerUnit_; }
    // Corners of the picture relative to the pivot, in world units.
    glm::vec2 LocalMin() const { return -pivot_ * Size(); }
    glm::vec2 LocalMax() const { return (glm::vec2(1.0f) - pivot_) * Size(); }

  private:
    std::string name_;
    std::shared_ptr<const Surface> texture_;
    IntRect rect_;
    glm::vec2 pivot_;
    float pixelsPerUnit_;
    bool placeholder_;
    bool opaque_ = false;
};

using SpritePtr = std::shared_ptr<const Sprite>;

template <>
struct HasOwnFieldTraits<SpritePtr> : std::true_type {};

// A sprite field reads the sprite's name (or null); a missing file gives the placeholder.
template <>
struct FieldTraits<SpritePtr> {
    static std::string Kind() { return "sprite"; }
    static void Read(const Json& v, SpritePtr& out, LoadContext& ctx, const std::string& p);
    static Json Write(const SpritePtr& v, const DumpContext&) {
        return v ? Json(v->Name()) : Json(nullptr);
    }
    static void Copy(const SpritePtr& s, SpritePtr& d, const CloneMap&) { d = s; }
};

}  // namespace vg
