/*
 * Builds sprites whose rectangle fits their texture and whose scale is positive, and reads sprite
 * fields from JSON. Reading a name goes through the world's SpriteLibrary, so fields with the same
 * name normally share one sprite object.
 */
#include "engine/render/sprite.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/render/sprite_library.hpp"

namespace vg {

namespace {

// Reads rows without bounds checks, so the rectangle must be clamped first. Alpha is the top byte
// of a packed pixel; an empty rectangle counts as opaque.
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
    // An empty surface replaces null, so Texture() can always dereference; the rectangle then
    // shrinks to zero.
    if (!texture_) texture_ = std::make_shared<Surface>();
    // Keep the rectangle inside the texture so sampling never reads outside it.
    rect_.x = std::clamp(rect_.x, 0, texture_->Width());
    rect_.y = std::clamp(rect_.y, 0, texture_->Height());
    // Uses the x clamped above: in a texture 64 wide, x 50 and width 30 leave width 14.
    rect_.width = std::clamp(rect_.width, 0, texture_->Width() - rect_.x);
    rect_.height = std::clamp(rect_.height, 0, texture_->Height() - rect_.y);
    opaque_ = RectOpaque(*texture_, rect_);
}

// The texture is copied, not moved, because the rectangle argument reads it too and arguments have
// no fixed evaluation order.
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
