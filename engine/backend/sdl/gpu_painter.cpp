/*
 * Replays a recorded draw list on an SDL renderer, limited to a given area. Paint walks the
 * commands in order, fills clears itself and sends the rest to PaintQuad, which builds one quad
 * and draws it in one or more blended passes. Pictures are uploaded on first use and cached by
 * texture id, with a white silhouette beside them once an added colour needs it. Each Paint call
 * advances the frame counter that stamps used entries, and entries left unstamped long enough are
 * destroyed.
 */
#include "engine/backend/sdl/gpu_painter.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/render/draw_list.hpp"

namespace vg {

namespace {

// A picture unused for this many frames leaves the GPU (a scene's pictures outlive short pauses
// in their use; the texts of a changed caption do not pile up).
constexpr uint64_t kKeepFrames = 120;
// More than this many passes only for a multiply of over 4: brighter than any material asks.
constexpr int kMostBrighteningPasses = 4;

// Clamped before scaling so a value beyond the range cannot wrap round in eight bits: 0.5 gives
// 128, 1.7 gives 255.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Rect ToSdl(const IntRect& r) { return SDL_Rect{r.x, r.y, r.width, r.height}; }

// The part of the picture the rasterizer reads: the source rectangle within the picture.
IntRect Within(const IntRect& source, const Surface& picture) {
    // A source at x = -2, 10 wide, on a picture 6 wide becomes x = 0, width 6. One wholly outside
    // yields a zero or negative size, which PaintQuad tests for.
    int x0 = std::max(source.x, 0), y0 = std::max(source.y, 0);
    int x1 = std::min(source.x + source.width, picture.Width());
    int y1 = std::min(source.y + source.height, picture.Height());
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

GpuPainter::GpuPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

// The renderer must still be alive here, because destroying an SDL renderer frees its textures as
// well.
GpuPainter::~GpuPainter() {
    for (auto& [id, entry] : textures_) {
        if (entry.picture) SDL_DestroyTexture(entry.picture);
        if (entry.silhouette) SDL_DestroyTexture(entry.silhouette);
    }
}

SDL_Texture* GpuPainter::Upload(const Surface& picture, bool silhouette) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                          picture.Width(), picture.Height());
    if (!texture) {
        if (!reportedFailure_)
            log::Error("Cannot put a " + std::to_string(picture.Width()) + " x " +
                       std::to_string(picture.Height()) + " picture on the GPU: " + SDL_GetError());
        reportedFailure_ = true;
        return nullptr;
    }
    if (silhouette) {
        // Setting the low 24 bits turns the colour white and keeps the alpha on little-endian
        // machines: 0x80102030 becomes 0x80ffffff.
        std::vector<uint32_t> white(size_t(picture.Width()) * size_t(picture.Height()));
        for (int y = 0; y < picture.Height(); ++y) {
            const uint32_t* row = picture.Row(y);
            for (int x = 0; x < picture.Width(); ++x)
                white[size_t(y) * size_t(picture.Width()) + size_t(x)] = row[x] | 0x00ffffffu;
        }
        SDL_UpdateTexture(texture, nullptr, white.data(), picture.PitchBytes());
    } else {
        SDL_UpdateTexture(texture, nullptr, picture.Data(), picture.PitchBytes());
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);  // the rasterizer samples nearest too
    return texture;
}

GpuPainter::Entry* GpuPainter::EntryOf(const DrawCommand& command) {
    Entry& entry = textures_[command.textureId];
    // The id alone decides whether to upload, so changed pixels under the same id do not show
    // while the entry is kept.
    if (!entry.picture) entry.picture = Upload(*command.texture, false);
    if (!entry.picture) {
        // Removes the entry the lookup created, so no empty one lingers and the next use tries the
        // upload again.
        textures_.erase(command.textureId);
        return nullptr;
    }
    entry.lastUsed = frame_;
    return &entry;
}

void GpuPainter::PaintQuad(const DrawCommand& c) {
    const ScreenQuad& q = c.quad;
    const glm::vec2 corners[4] = {q.origin, q.origin + q.right, q.origin + q.down,
                                  q.origin + q.right + q.down};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i].position = SDL_FPoint{corners[i].x, corners[i].y};
    // Two triangles sharing the edge between corners 1 and 2; the texture coordinates below must
    // follow the same corner order.
    static const int kIndices[6] = {0, 1, 2, 1, 3, 2};
    const SpriteShading& s = c.shading;
    const glm::vec3 multiply = glm::clamp(s.multiply, 0.0f, 64.0f);
    const glm::vec3 add = glm::clamp(s.add, 0.0f, 1.0f);
    const Uint8 alpha = Byte(s.alpha);
    auto pass = [&](SDL_Texture* texture, glm::vec3 colour, SDL_BlendMode mode) {
        const SDL_Color tint{Byte(colour.r), Byte(colour.g), Byte(colour.b), alpha};
        for (SDL_Vertex& vertex : v)
            vertex.color = tint;
        // SDL takes the blend mode from the texture when there is one, and from the renderer's
        // draw state otherwise.
        if (texture)
            SDL_SetTextureBlendMode(texture, mode);
        else
            SDL_SetRenderDrawBlendMode(renderer_, mode);
        SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
    };
    if (!c.texture) {
        pass(nullptr, multiply + add, SDL_BLENDMODE_BLEND);  // white * multiply + add
        return;
    }
    const IntRect source = Within(c.source, *c.texture);
    if (source.width <= 0 || source.height <= 0) return;
    Entry* entry = EntryOf(c);
    if (!entry) return;
    const float w = float(c.texture->Width()), h = float(c.texture->Height());
    glm::vec2 uv0(float(source.x) / w, float(source.y) / h);
    glm::vec2 uv1(float(source.x + source.width) / w, float(source.y + source.height) / h);
    v[0].tex_coord = {uv0.x, uv0.y};
    v[1].tex_coord = {uv1.x, uv0.y};
    v[2].tex_coord = {uv0.x, uv1.y};
    v[3].tex_coord = {uv1.x, uv1.y};
    // Blended in straight alpha: picture * min(multiply, 1), then what the multiply has beyond
    // 1 and the added colour on top, each weighted by the picture's alpha as the blend would.
    pass(entry->picture, glm::min(multiply, glm::vec3(1.0f)), SDL_BLENDMODE_BLEND);
    // With a multiply of 2.5 the first pass draws 1, then 1.5 remains: one added pass at 1, one at
    // 0.5, and the loop ends. Channels already used up are clamped to 0 and add nothing.
    glm::vec3 beyond = multiply - 1.0f;
    for (int i = 0; i < kMostBrighteningPasses && glm::any(glm::greaterThan(beyond, glm::vec3(0)));
         ++i, beyond -= 1.0f)
        pass(entry->picture, glm::clamp(beyond, 0.0f, 1.0f), SDL_BLENDMODE_ADD);
    if (glm::any(glm::greaterThan(add, glm::vec3(0.0f)))) {
        // The silhouette lets a flat colour be added in the picture's shape without its own
        // colours tinting it.
        if (!entry->silhouette) entry->silhouette = Upload(*c.texture, true);
        if (entry->silhouette) pass(entry->silhouette, add, SDL_BLENDMODE_ADD);
    }
}

void GpuPainter::DropUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // An entry last used in frame 10 is kept through frame 130, but the sweep runs only every
        // 120 frames, so it goes in frame 240.
        if (it->second.lastUsed + kKeepFrames >= frame_) {
            ++it;
            continue;
        }
        if (it->second.picture) SDL_DestroyTexture(it->second.picture);
        if (it->second.silhouette) SDL_DestroyTexture(it->second.silhouette);
        it = textures_.erase(it);
    }
}

void GpuPainter::Paint(const DrawList& list) { Paint(list, {0, 0, list.Size().x, list.Size().y}); }

void GpuPainter::Paint(const DrawList& list, const IntRect& area) {
    ++frame_;
    // Starts as a rectangle unlike a real clip, so the first command sets one in SDL.
    IntRect clip{-1, -1, -1, -1};
    auto setClip = [&](const IntRect& r) {
        if (r == clip) return;
        const SDL_Rect rect = ToSdl(r);
        SDL_RenderSetClipRect(renderer_, &rect);
        clip = r;
    };
    for (const DrawCommand& c : list.Commands()) {
        // An empty clip would read as none: what it would hide is left out instead.
        if (IsEmpty(Intersect(c.Bounds(), area))) continue;
        setClip(Intersect(c.rect, area));
        if (c.kind == DrawCommand::Kind::Clear) {
            // Clearing replaces the pixels, alpha included, instead of blending over them.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
            const SDL_Rect rect = ToSdl(clip);
            SDL_RenderFillRect(renderer_, &rect);
        } else {
            PaintQuad(c);
        }
    }
    // The clip is renderer state and would otherwise cut off whatever is drawn next.
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (frame_ % kKeepFrames == 0) DropUnused();
}

}  // namespace vg
