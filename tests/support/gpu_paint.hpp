#pragma once
// Paints a recorded frame the way the window does (the GPU painter) and compares it with the
// software rasterizer's picture of the same list.
#include <string>

#include "engine/render/draw_list.hpp"
#include "engine/render/surface.hpp"

struct SDL_Renderer;

namespace veldgrim::test {

// The list painted by the GPU painter through SDL's software renderer on a surface of its own:
// no display needed.
vg::Surface PaintWithSdlSoftware(const vg::DrawList& list);
// The list painted by the GPU painter on `renderer` into a frame texture, read back.
vg::Surface PaintWithRenderer(SDL_Renderer* renderer, const vg::DrawList& list);

// A pixel's difference: the largest of its colour channels (the frame is opaque on both paths)
// against the nearest match within `reach` pixels of its place in the other picture, so that a
// texel boundary that falls a pixel apart (SDL's software renderer samples stretched pictures
// half a texel off the GPU's and the rasterizer's centres) is not a difference.
struct PictureDifference {
    int largest = 0;       // 0..255
    double mean = 0;       // per pixel
    double shareOver = 0;  // share of pixels off by more than the tolerance
    bool sizesDiffer = false;
    std::string Describe() const;
};
PictureDifference Compare(const vg::Surface& a, const vg::Surface& b, int tolerance, int reach);

}  // namespace veldgrim::test
