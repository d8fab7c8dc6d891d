/*
 * Replays a draw list through the GPU painter on an SDL renderer and reads the pixels back into a
 * surface. The renderer is either a software one over a memory surface or the caller's own,
 * pointed at a texture for the time of the paint. Compare then measures two pictures pixel by
 * pixel, forgiving small shifts. A paint that fails comes back as an empty surface, which Compare
 * reports as a size difference instead of a number.
 */
#include "tests/support/gpu_paint.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/backend/sdl/gpu_painter.hpp"

namespace veldgrim::test {

namespace {

// Reads whatever target the renderer has now, so it must run before the target is switched or
// destroyed. RGBA32 names the byte order in memory, the same on little and big endian machines.
vg::Surface ReadBack(SDL_Renderer* renderer, glm::ivec2 size) {
    vg::Surface out(size.x, size.y);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.Row(0),
                             out.PitchBytes()) != 0)
        return vg::Surface();
    return out;
}

}  // namespace

vg::Surface PaintWithSdlSoftware(const vg::DrawList& list) {
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, list.Size().x, list.Size().y, 32,
                                                         SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return vg::Surface();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
    vg::Surface out;
    if (renderer) {
        {
            // The inner block ends the painter's life before the renderer is destroyed, so its
            // destructor still has a live renderer.
            vg::GpuPainter painter(renderer);
            painter.Paint(list);
        }
        out = ReadBack(renderer, list.Size());
        SDL_DestroyRenderer(renderer);
    }
    // The software renderer draws straight into the canvas, so the canvas is freed after it.
    SDL_FreeSurface(canvas);
    return out;
}

vg::Surface PaintWithRenderer(SDL_Renderer* renderer, const vg::DrawList& list) {
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, list.Size().x, list.Size().y);
    if (!target) return vg::Surface();
    SDL_SetRenderTarget(renderer, target);
    vg::Surface out;
    {
        vg::GpuPainter painter(renderer);
        painter.Paint(list);
        out = ReadBack(renderer, list.Size());
    }
    // Back to the default target before the texture goes; a target the caller had set earlier is
    // not restored.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_DestroyTexture(target);
    return out;
}

namespace {

// Channels are widened to int so that the subtraction can go below zero: (10, 20, 30) against (12,
// 20, 25) gives 5. Alpha is ignored.
int ChannelDistance(vg::Rgba8 p, vg::Rgba8 q) {
    return std::max({std::abs(int(p.r) - int(q.r)), std::abs(int(p.g) - int(q.g)),
                     std::abs(int(p.b) - int(q.b))});
}

// How far `p` at (x, y) is from the nearest match among the pixels of `other` around (x, y).
int NearestDistance(vg::Rgba8 p, const vg::Surface& other, int x, int y, int reach) {
    // 255 is the largest distance two channels can have, so the first pixel inside the picture can
    // only lower it. With a reach of 1 an inner pixel is held against 9 places, a corner one
    // against 4.
    int best = 255;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const int ox = x + dx, oy = y + dy;
            if (ox < 0 || oy < 0 || ox >= other.Width() || oy >= other.Height()) continue;
            best = std::min(best, ChannelDistance(p, other.Pixel(ox, oy)));
        }
    return best;
}

}  // namespace

PictureDifference Compare(const vg::Surface& a, const vg::Surface& b, int tolerance, int reach) {
    PictureDifference d;
    // Once the sizes are equal, testing `a` for emptiness covers `b` too, and the divisions below
    // never see zero pixels.
    if (a.Size() != b.Size() || a.Empty()) {
        d.sizesDiffer = true;
        return d;
    }
    long long sum = 0, over = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            // Both ways: a pixel of either picture must be found near its place in the other.
            const int worst = std::max(NearestDistance(a.Pixel(x, y), b, x, y, reach),
                                       NearestDistance(b.Pixel(x, y), a, x, y, reach));
            sum += worst;
            d.largest = std::max(d.largest, worst);
            over += worst > tolerance;
        }
    const double pixels = double(a.Width()) * double(a.Height());
    d.mean = double(sum) / pixels;
    // Four pixels with worst distances 0, 0, 4 and 12 and a tolerance of 4 give largest 12, mean 4
    // and a share of 0.25, as a distance equal to the tolerance is not over it.
    d.shareOver = double(over) / pixels;
    return d;
}

std::string PictureDifference::Describe() const {
    if (sizesDiffer) return "the pictures differ in size (or one is missing)";
    std::ostringstream out;
    out << "largest difference " << largest << ", mean " << mean << ", " << shareOver * 100
        << " % of pixels beyond the tolerance";
    return out.str();
}

}  // namespace veldgrim::test
