/*
 * Turns rectangles and mapped boxes into ScreenQuads and passes them to DrawQuad with the current
 * clip and a tint. Nothing is queued: shapes are blended in call order, so later ones cover
 * earlier ones. A stack of clips, seeded with the whole surface, limits each draw.
 */
#include "engine/render/draw_list.hpp"

#include <algorithm>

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

DrawList::DrawList(Surface& target) : target_(target) {
    clips_.push_back(IntRect{0, 0, target.Width(), target.Height()});
}

void DrawList::PushClip(const IntRect& rect) {
    // This reference points into clips_, so the new bounds are worked out before push_back, which
    // may move the elements.
    const IntRect& c = clips_.back();
    int x0 = std::max(c.x, rect.x), y0 = std::max(c.y, rect.y);
    int x1 = std::min(c.x + c.width, rect.x + rect.width);
    int y1 = std::min(c.y + c.height, rect.y + rect.height);
    // Disjoint rectangles give an empty clip, not a negative size: a clip spanning x 0 to 100 and
    // a rect starting at 120 give x0 = 120, x1 = 100 and width 0.
    clips_.push_back(IntRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
}

void DrawList::PopClip() {
    // The bottom entry is kept, so Clip() has an element even after an unmatched PopClip.
    if (clips_.size() > 1) clips_.pop_back();
}

ScreenQuad DrawList::QuadOf(const glm::mat3& toScreen, glm::vec2 min, glm::vec2 max) {
    auto map = [&](glm::vec2 p) { return glm::vec2(toScreen * glm::vec3(p, 1.0f)); };
    glm::vec2 topLeft = map({min.x, max.y});
    // Subtracting the mapped corner cancels the translation and leaves edge vectors, so rotation
    // and shear carry over.
    return {topLeft, map({max.x, max.y}) - topLeft, map({min.x, min.y}) - topLeft};
}

void DrawList::FillRect(const ScreenRectF& rect, const glm::vec4& colour) {
    DrawQuad(target_, Clip(), QuadOfRect(rect), nullptr, {}, Tint(colour));
}

void DrawList::Fill(const glm::mat3& toScreen, glm::vec2 min, glm::vec2 max,
                    const glm::vec4& colour) {
    DrawQuad(target_, Clip(), QuadOf(toScreen, min, max), nullptr, {}, Tint(colour));
}

void DrawList::Image(const Surface& picture, const IntRect& source, const ScreenRectF& rect,
                     const glm::vec4& tint) {
    DrawQuad(target_, Clip(), QuadOfRect(rect), &picture, source, Tint(tint));
}

void DrawList::Image(const Surface& picture, const IntRect& source, const glm::mat3& toScreen,
                     glm::vec2 min, glm::vec2 max, const glm::vec4& tint) {
    DrawQuad(target_, Clip(), QuadOf(toScreen, min, max), &picture, source, Tint(tint));
}

void DrawList::Image(const Sprite& sprite, const ScreenRectF& rect, const glm::vec4& tint) {
    Image(sprite.Texture(), sprite.Rect(), rect, tint);
}

}  // namespace vg
