/*
 * Builds sprites either from pixels at hand or from a size and a decoder that runs on first use.
 * Both ways clamp the rectangle against the texture size up front, and Decode later insists on
 * that same size, so the rectangle stays valid.
 */
#include "engine/render/sprite.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/render/sprite_library.hpp"

namespace vg {

namespace {

// Stops at the first pixel that is not fully opaque; an empty rectangle counts as opaque.
bool RectOpaque(const Surface& texture, const IntRect& r) {
    for (int y = r.y; y < r.y + r.height; ++y) {
        const uint32_t* row = texture.Row(y);
        for (int x = r.x; x < r.x + r.width; ++x)
            if ((row[x] >> 24) != 255) return false;
    }
    return true;
}

}  // namespace

Sprite::Sprite(std::string name, std::shared_ptr<const Surface> texture, IntRect rect,
               glm::vec2 pivot, float pixelsPerUnit, bool placeholder)
    : name_(std::move(name)),
      texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f),
      placeholder_(placeholder) {
    // The order matters from here: the size needs a texture, clamping needs the size, and
    // RectOpaque reads rows without bounds checks, so it needs the clamped rectangle.
    if (!texture_) texture_ = std::make_shared<Surface>();
    textureSize_ = texture_->Size();
    ClampRect();
    opaque_ = RectOpaque(*texture_, rect_);
}

Sprite::Sprite(std::string name, glm::ivec2 textureSize, TextureDecoder decode, IntRect rect,
               glm::vec2 pivot, float pixelsPerUnit)
    : name_(std::move(name)),
      decode_(std::move(decode)),
      pending_(true),
      textureSize_(textureSize),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f),
      placeholder_(false) {
    ClampRect();
}

// Keeps the rectangle inside the texture so sampling never reads outside it.
void Sprite::ClampRect() {
    rect_.x = std::clamp(rect_.x, 0, textureSize_.x);
    rect_.y = std::clamp(rect_.y, 0, textureSize_.y);
    // Uses the x clamped above. In a texture 64 wide, x = 70 and width = 10 become 64 and 0, while
    // x = -8 and width = 20 become 0 and 20.
    rect_.width = std::clamp(rect_.width, 0, textureSize_.x - rect_.x);
    rect_.height = std::clamp(rect_.height, 0, textureSize_.y - rect_.y);
}

void Sprite::Decode() const {
    std::lock_guard lock(decodeMutex_);
    // Another thread may have finished decoding while this one waited for the lock. If the decoder
    // throws, pending_ stays set and the next call tries again.
    if (!pending_.load(std::memory_order_relaxed)) return;
    DecodedTexture decoded = decode_();
    // The decoder logs what it could not read; the sizes promised at load hold regardless.
    if (!decoded.texture || decoded.texture->Size() != textureSize_)
        decoded = {std::make_shared<Surface>(textureSize_.x, textureSize_.y), true};
    texture_ = std::move(decoded.texture);
    placeholder_ = decoded.placeholder;
    opaque_ = RectOpaque(*texture_, rect_);
    decode_ = nullptr;  // lets go of the file's bytes
    // Must come last: TexturePtr reads the flag without the lock, and this release store makes the
    // texture visible to a reader that sees false.
    pending_.store(false, std::memory_order_release);
}

// The texture is copied, not moved, because the rectangle argument reads it too.
Sprite::Sprite(std::string name, std::shared_ptr<const Surface> texture)
    : Sprite(std::move(name), texture,
             IntRect{0, 0, texture ? texture->Width() : 0, texture ? texture->Height() : 0}) {}

void FieldTraits<SpritePtr>::Read(const Json& v, SpritePtr& out, LoadContext& ctx,
                                  const std::string& p) {
    if (v.is_null()) {
        out.reset();
        return;
    }
    detail::Expect(v.is_string(), v, "sprite name or null", ctx, p);
    World* world = ctx.GetWorld() ? ctx.GetWorld() : World::Current();
    if (!world) ctx.Fail(p, "sprites can only be read into a world");
    out = SpriteLibrary::Of(*world).Load(v.get<std::string>());
}

}  // namespace vg
