#pragma once
// A sprite: a rectangle of a texture with a pivot and a scale (pixels per world unit). Scene data
// names sprites by their file under data/sprites/ ("Items/Key" is data/sprites/Items/Key.png).
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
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

// Gives a picture's pixels when they are first needed; a picture it cannot decode comes back as a
// stand-in of the same size, flagged as a placeholder, its error already logged.
struct DecodedTexture {
    std::shared_ptr<const Surface> texture;
    bool placeholder = false;
};
using TextureDecoder = std::function<DecodedTexture()>;

class Sprite {
  public:
    // `pivot` is normalised over the rectangle: (0,0) its bottom-left, (1,1) its top-right.
    Sprite(std::string name, std::shared_ptr<const Surface> texture, IntRect rect,
           glm::vec2 pivot = glm::vec2(0.5f), float pixelsPerUnit = 100.0f,
           bool placeholder = false);
    // The whole texture.
    Sprite(std::string name, std::shared_ptr<const Surface> texture);
    // A texture of `textureSize` pixels decoded when first drawn or read: loading a scene then
    // costs only the sizes of its pictures.
    Sprite(std::string name, glm::ivec2 textureSize, TextureDecoder decode, IntRect rect,
           glm::vec2 pivot, float pixelsPerUnit);

    const std::string& Name() const { return name_; }
    const Surface& Texture() const { return *TexturePtr(); }
    const std::shared_ptr<const Surface>& TexturePtr() const {
        if (pending_.load(std::memory_order_acquire)) Decode();
        return texture_;
    }
    glm::ivec2 TextureSize() const { return textureSize_; }
    const IntRect& Rect() const { return rect_; }
    glm::vec2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // A picture found broken only when decoded becomes a placeholder then.
    bool IsPlaceholder() const { return placeholder_; }
    // True when the rectangle has no transparent pixel (decodes the picture).
    bool Opaque() const {
        TexturePtr();
        return opaque_;
    }

    // Size in world units (before the object's scale).
    glm::vec2 Size() const { return glm::vec2(rect_.width, rect_.height) / pixelsPerUnit_; }
    // Corners of the picture relative to the pivot, in world units.
    glm::vec2 LocalMin() const { return -pivot_ * Size(); }
    glm::vec2 LocalMax() const { return (glm::vec2(1.0f) - pivot_) * Size(); }

  private:
    void ClampRect();
    void Decode() const;

    std::string name_;
    // Set until the texture is decoded; the mutex makes the first decode happen once.
    mutable TextureDecoder decode_;
    mutable std::atomic<bool> pending_{false};
    mutable std::mutex decodeMutex_;
    mutable std::shared_ptr<const Surface> texture_;
    glm::ivec2 textureSize_{0};
    IntRect rect_;
    glm::vec2 pivot_;
    float pixelsPerUnit_;
    mutable bool placeholder_;
    mutable bool opaque_ = false;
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
