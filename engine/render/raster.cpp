#include "engine/render/raster.hpp"

#include <algorithm>
#include <cmath>

namespace vg {

namespace {

// Material shading in integer form: channel = min(255, texel * mul / 256 + add).
struct IntShading {
    int mul[3];
    int add[3];
    int alpha;  // 0..256
    bool identity;
};

IntShading ToInt(const SpriteShading& s) {
    IntShading out{};
    for (int i = 0; i < 3; ++i) {
        out.mul[i] = static_cast<int>(std::lround(std::clamp(s.multiply[i], 0.0f, 64.0f) * 256.0f));
        out.add[i] = static_cast<int>(std::lround(std::clamp(s.add[i], 0.0f, 1.0f) * 255.0f));
    }
    out.alpha = static_cast<int>(std::lround(std::clamp(s.alpha, 0.0f, 1.0f) * 256.0f));
    out.identity = out.alpha == 256 && out.mul[0] == 256 && out.mul[1] == 256 &&
                   out.mul[2] == 256 && out.add[0] == 0 && out.add[1] == 0 && out.add[2] == 0;
    return out;
}

inline uint32_t Shade(uint32_t texel, const IntShading& s) {
    if (s.identity) return texel;
    int c[3] = {int(texel & 0xff), int((texel >> 8) & 0xff), int((texel >> 16) & 0xff)};
    uint32_t out = 0;
    for (int i = 0; i < 3; ++i) {
        int v = ((c[i] * s.mul[i] + 128) >> 8) + s.add[i];
        out |= uint32_t(std::min(v, 255)) << (8 * i);
    }
    uint32_t a = (uint32_t(texel >> 24) * uint32_t(s.alpha) + 128) >> 8;
    return out | (a << 24);
}

// x / 255 rounded, for two 8-bit lanes at once (bits 0-7 and 16-23 of 16-bit sums).
inline uint32_t DivideLanesBy255(uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

// Source-over with straight alpha.
inline void Blend(uint32_t& dst, uint32_t src) {
    uint32_t a = src >> 24;
    if (a == 255) {
        dst = src;
        return;
    }
    if (a == 0) return;
    uint32_t inv = 255 - a;
    uint32_t rb = DivideLanesBy255((src & 0x00ff00ffu) * a + (dst & 0x00ff00ffu) * inv);
    uint32_t g = DivideLanesBy255(((src >> 8) & 0xffu) * a + ((dst >> 8) & 0xffu) * inv);
    uint32_t da = dst >> 24;
    uint32_t outA = a + DivideLanesBy255(da * inv);
    dst = rb | (g << 8) | (outA << 24);
}

// The range of k >= 0 (pixel steps along a row) for which 0 <= start + k * step < 1.
bool Span(float start, float step, float count, float& lo, float& hi) {
    if (step == 0.0f) return start >= 0.0f && start < 1.0f;
    float a = (0.0f - start) / step, b = (1.0f - start) / step;
    if (a > b) std::swap(a, b);
    lo = std::max(lo, a);
    hi = std::min(hi, b);
    return lo <= hi && lo <= count;
}

}  // namespace

void FillRect(Surface& target, const IntRect& rect, Rgba8 colour) {
    int x0 = std::max(rect.x, 0), y0 = std::max(rect.y, 0);
    int x1 = std::min(rect.x + rect.width, target.Width());
    int y1 = std::min(rect.y + rect.height, target.Height());
    uint32_t packed = PackRgba(colour);
    for (int y = y0; y < y1; ++y)
        std::fill(target.Row(y) + x0, target.Row(y) + std::max(x0, x1), packed);
}

void DrawQuad(Surface& target, const IntRect& clip, const ScreenQuad& quad, const Surface* texture,
              const IntRect& source, const SpriteShading& shading) {
    IntRect src = source;
    if (texture) {
        // Never read outside the picture, whatever the caller asked for.
        int sx1 = std::min(src.x + src.width, texture->Width());
        int sy1 = std::min(src.y + src.height, texture->Height());
        src.x = std::max(src.x, 0);
        src.y = std::max(src.y, 0);
        src.width = sx1 - src.x;
        src.height = sy1 - src.y;
        if (src.width <= 0 || src.height <= 0) return;
    }
    IntShading shade = ToInt(shading);
    if (shade.alpha == 0) return;
    float det = quad.right.x * quad.down.y - quad.down.x * quad.right.y;
    if (std::abs(det) < 1e-8f || !std::isfinite(det)) return;

    // Screen bounding box of the parallelogram, clipped.
    glm::vec2 corners[4] = {quad.origin, quad.origin + quad.right, quad.origin + quad.down,
                            quad.origin + quad.right + quad.down};
    glm::vec2 lo = corners[0], hi = corners[0];
    for (const auto& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    int cx0 = std::max({clip.x, 0}), cy0 = std::max({clip.y, 0});
    int cx1 = std::min(clip.x + clip.width, target.Width());
    int cy1 = std::min(clip.y + clip.height, target.Height());
    if (!(lo.x < float(cx1) && lo.y < float(cy1) && hi.x > float(cx0) && hi.y > float(cy0)))
        return;  // off the clip (also catches NaN)
    int x0 = std::max(cx0, int(std::floor(lo.x)));
    int y0 = std::max(cy0, int(std::floor(lo.y)));
    int x1 = std::min(cx1, int(std::ceil(hi.x)));
    int y1 = std::min(cy1, int(std::ceil(hi.y)));

    // Inverse map: (s, t) = inverse([right down]) * (p - origin).
    float is_x = quad.down.y / det, is_y = -quad.down.x / det;
    float it_x = -quad.right.y / det, it_y = quad.right.x / det;

    uint32_t flat = Shade(0xffffffffu, shade);
    int tw = texture ? src.width : 1, th = texture ? src.height : 1;
    // Texel coordinates step in 32.32 fixed point along a row: a 16-bit fraction rounded the
    // step enough that a one-texel fill across a wide screen ended short of its right edge.
    constexpr int kFraction = 32;
    constexpr double kOne = 4294967296.0;
    int64_t du = std::llround(double(is_x) * tw * kOne);
    int64_t dv = std::llround(double(it_x) * th * kOne);
    for (int y = y0; y < y1; ++y) {
        glm::vec2 p = glm::vec2(float(x0) + 0.5f, float(y) + 0.5f) - quad.origin;
        float s0 = is_x * p.x + is_y * p.y, t0 = it_x * p.x + it_y * p.y;
        float kLo = 0.0f, kHi = float(x1 - x0);
        if (!Span(s0, is_x, kHi, kLo, kHi) || !Span(t0, it_x, kHi, kLo, kHi)) continue;
        int k0 = std::max(0, int(std::floor(kLo)));
        int k1 = std::min(x1 - x0 - 1, int(std::ceil(kHi)));
        int64_t u = std::llround(double(s0) * tw * kOne) + du * k0;
        int64_t v = std::llround(double(t0) * th * kOne) + dv * k0;
        uint32_t* row = target.Row(y) + x0;
        for (int k = k0; k <= k1; ++k, u += du, v += dv) {
            // Inside the quad exactly when the texel is inside the source rectangle.
            uint64_t iu = uint64_t(u >> kFraction), iv = uint64_t(v >> kFraction);
            if (iu >= uint64_t(tw) || iv >= uint64_t(th)) continue;
            if (!texture) {
                Blend(row[k], flat);
                continue;
            }
            uint32_t texel = texture->Row(src.y + int(iv))[src.x + int(iu)];
            if ((texel >> 24) == 0) continue;
            Blend(row[k], Shade(texel, shade));
        }
    }
}

}  // namespace vg
