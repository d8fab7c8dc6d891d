/*
 * Records drawing as a flat list of commands, compares two such lists and replays one into a
 * surface. The fill and image calls all end in Quad, which stores the current clip in the command,
 * so replay needs no clip stack. ChangedSince pairs the commands of two frames and joins the
 * bounds of those that differ; the result can serve as the area for Rasterize.
 */
#include "engine/render/draw_list.hpp"

#include <algorithm>
#include <cmath>

namespace vg {

namespace {

SpriteShading Tint(const glm::vec4& colour) {
    SpriteShading s;
    s.multiply = glm::vec3(colour);
    s.alpha = colour.a;
    return s;
}

ScreenQuad QuadOfRect(const ScreenRectF& r) {
    return {{r.x, r.y}, {r.width, 0.0f}, {0.0f, r.height}};
}

}  // namespace

// Rectangles that don't meet give a zero width or height, not a negative one: spans 0 to 10 and 20
// to 25 give x0 = 20, x1 = 10 and width 0.
IntRect Intersect(const IntRect& a, const IntRect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.width, b.x + b.width);
    int y1 = std::min(a.y + a.height, b.y + b.height);
    return IntRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// An empty operand is dropped because its position would still stretch the result: an empty one at
// (0,0) joined with a 10 by 10 one at (50,50) would otherwise cover 60 by 60.
IntRect Union(const IntRect& a, const IntRect& b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.width, b.x + b.width);
    int y1 = std::max(a.y + a.height, b.y + b.height);
    return IntRect{x0, y0, x1 - x0, y1 - y0};
}

IntRect DrawCommand::Bounds() const {
    if (kind == Kind::Clear) return rect;
    // A mapped quad may be rotated or mirrored, so any corner can be the extreme one.
    const glm::vec2 corners[4] = {quad.origin, quad.origin + quad.right, quad.origin + quad.down,
                                  quad.origin + quad.right + quad.down};
    glm::vec2 lo = corners[0], hi = corners[0];
    for (const glm::vec2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    if (!(lo.x <= hi.x && lo.y <= hi.y)) return {};  // not a number: draws nothing
    // Cut to the clip while still in floats: converting a float beyond the range of int is
    // undefined.
    lo = glm::max(lo, glm::vec2(rect.x, rect.y));
    hi = glm::min(hi, glm::vec2(rect.x + rect.width, rect.y + rect.height));
    if (!(lo.x < hi.x && lo.y < hi.y)) return {};
    // Rounds outwards to cover partly touched pixels: 2.3 to 5.1 becomes x0 = 2 and width 6 - 2 =
    // 4.
    const int x0 = int(std::floor(lo.x)), y0 = int(std::floor(lo.y));
    return {x0, y0, int(std::ceil(hi.x)) - x0, int(std::ceil(hi.y)) - y0};
}

bool DrawCommand::SameAs(const DrawCommand& o) const {
    if (kind != o.kind || rect != o.rect) return false;
    if (kind == Kind::Clear) return colour == o.colour;
    return quad.origin == o.quad.origin && quad.right == o.quad.right && quad.down == o.quad.down &&
           source == o.source && shading.multiply == o.shading.multiply &&
           shading.add == o.shading.add && shading.alpha == o.shading.alpha &&
           textureId == o.textureId;
}

DrawList::DrawList(glm::ivec2 size) { Reset(size); }

void DrawList::Reset(glm::ivec2 size) {
    size_ = glm::max(size, glm::ivec2(0));
    // The whole frame is the bottom clip. Clip and PushClip read clips_.back(), so the stack must
    // never be empty.
    clips_.assign(1, IntRect{0, 0, size_.x, size_.y});
    commands_.clear();
}

bool DrawList::SameAs(const DrawList& other) const {
    // The counts must match before std::equal runs, since it reads as many commands from `other`
    // as this list has.
    return size_ == other.size_ && commands_.size() == other.commands_.size() &&
           std::equal(commands_.begin(), commands_.end(), other.commands_.begin(),
                      [](const DrawCommand& a, const DrawCommand& b) { return a.SameAs(b); });
}

IntRect DrawList::ChangedSince(const DrawList& before) const {
    const IntRect whole{0, 0, size_.x, size_.y};
    if (size_ != before.size_) return whole;
    const std::vector<DrawCommand>& now = commands_;
    const std::vector<DrawCommand>& then = before.commands_;
    IntRect changed;
    if (now.size() == then.size()) {
        // Both bounds count: a sprite that moved needs its old place painted again as well as its
        // new one.
        for (size_t i = 0; i < now.size(); ++i)
            if (!now[i].SameAs(then[i]))
                changed = Union(changed, Union(now[i].Bounds(), then[i].Bounds()));
        return Intersect(changed, whole);
    }
    // Something appeared or went: what lies between the common start and the common end.
    size_t start = 0;
    // If A B C became A X B C, the common start is 1 and the common end 2, leaving only X's
    // bounds.
    while (start < now.size() && start < then.size() && now[start].SameAs(then[start]))
        ++start;
    size_t end = 0;
    // Subtracting `start` keeps a command from being matched at both ends: A A grown to A A A has
    // start 2 and end 0, so the third A counts as changed.
    while (end < now.size() - start && end < then.size() - start &&
           now[now.size() - 1 - end].SameAs(then[then.size() - 1 - end]))
        ++end;
    for (size_t i = start; i < now.size() - end; ++i)
        changed = Union(changed, now[i].Bounds());
    for (size_t i = start; i < then.size() - end; ++i)
        changed = Union(changed, then[i].Bounds());
    return Intersect(changed, whole);
}

// An empty intersection is pushed too, so each PopClip still matches its PushClip.
void DrawList::PushClip(const IntRect& rect) { clips_.push_back(Intersect(clips_.back(), rect)); }

void DrawList::PopClip() {
    // The bottom clip stays, so a surplus PopClip does nothing.
    if (clips_.size() > 1) clips_.pop_back();
}

void DrawList::Clear(const IntRect& rect, Rgba8 colour) {
    IntRect r = Intersect(Clip(), rect);
    if (r.width <= 0 || r.height <= 0) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Clear;
    c.rect = r;
    c.colour = colour;
    commands_.push_back(std::move(c));
}

void DrawList::Quad(const ScreenQuad& quad, std::shared_ptr<const Surface> texture,
                    const IntRect& source, const SpriteShading& shading) {
    // An empty clip draws nothing; painters that read it as "no clip" never see one.
    if (Clip().width <= 0 || Clip().height <= 0 || shading.alpha <= 0.0f) return;
    DrawCommand c;
    // The quad itself isn't cut; the painter gets the clip beside it, so `source` still maps to
    // the full shape.
    c.rect = Clip();
    c.quad = quad;
    // Read before the move below, which leaves `texture` null.
    c.textureId = texture ? texture->ContentId() : 0;
    c.texture = std::move(texture);
    c.source = source;
    c.shading = shading;
    commands_.push_back(std::move(c));
}

// Local y points up, so the top-left corner is (min.x, max.y). The edges are differences of mapped
// points, so translation cancels out while rotation and scale remain. With y mapped to 100 - y, a
// box from (0,0) to (10,20) gives origin (0,80), right (10,0) and down (0,20).
ScreenQuad DrawList::QuadOf(const glm::mat3& toScreen, glm::vec2 min, glm::vec2 max) {
    auto map = [&](glm::vec2 p) { return glm::vec2(toScreen * glm::vec3(p, 1.0f)); };
    glm::vec2 topLeft = map({min.x, max.y});
    return {topLeft, map({max.x, max.y}) - topLeft, map({min.x, min.y}) - topLeft};
}

void DrawList::FillRect(const ScreenRectF& rect, const glm::vec4& colour) {
    Quad(QuadOfRect(rect), nullptr, {}, Tint(colour));
}

void DrawList::Fill(const glm::mat3& toScreen, glm::vec2 min, glm::vec2 max,
                    const glm::vec4& colour) {
    Quad(QuadOf(toScreen, min, max), nullptr, {}, Tint(colour));
}

void DrawList::Image(std::shared_ptr<const Surface> picture, const IntRect& source,
                     const ScreenRectF& rect, const glm::vec4& tint) {
    Quad(QuadOfRect(rect), std::move(picture), source, Tint(tint));
}

void DrawList::Image(std::shared_ptr<const Surface> picture, const IntRect& source,
                     const glm::mat3& toScreen, glm::vec2 min, glm::vec2 max,
                     const glm::vec4& tint) {
    Quad(QuadOf(toScreen, min, max), std::move(picture), source, Tint(tint));
}

void DrawList::Image(const Sprite& sprite, const ScreenRectF& rect, const glm::vec4& tint) {
    Image(sprite.TexturePtr(), sprite.Rect(), rect, tint);
}

void Rasterize(const DrawList& list, Surface& target) {
    Rasterize(list, target, {0, 0, list.Size().x, list.Size().y});
}

void Rasterize(const DrawList& list, Surface& target, const IntRect& area) {
    if (target.Size() != list.Size()) target.Resize(list.Size().x, list.Size().y);
    // List order matters, as later quads blend over earlier ones.
    for (const DrawCommand& c : list.Commands()) {
        // Narrowing each command's own clip to `area` leaves the quad's geometry alone, so a
        // partial repaint samples the picture as a full one does.
        const IntRect clip = Intersect(c.rect, area);
        if (IsEmpty(clip)) continue;
        if (c.kind == DrawCommand::Kind::Clear)
            FillRect(target, clip, c.colour);
        else
            DrawQuad(target, clip, c.quad, c.texture.get(), c.source, c.shading);
    }
}

}  // namespace vg
