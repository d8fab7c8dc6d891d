#pragma once
// The software rasterizer: parallelograms filled with a colour or a texture rectangle, shaded and
// blended over a surface. Sampling is nearest-texel at pixel centres; a pixel belongs to a quad
// when its centre lies inside it (so neighbouring quads neither overlap nor leave gaps).
#include <glm/glm.hpp>

#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/surface.hpp"

namespace vg {

// Where a unit square lands on the screen: screen = origin + s * right + t * down, for s, t in
// [0, 1). (s, t) = (0, 0) is the top-left texel of the source rectangle.
struct ScreenQuad {
    glm::vec2 origin{0.0f};
    glm::vec2 right{0.0f};
    glm::vec2 down{0.0f};
};

// `texture` may be null: the quad is then a flat colour (white shaded by `shading`).
// `clip` is in target pixels and is itself clipped to the target.
void DrawQuad(Surface& target, const IntRect& clip, const ScreenQuad& quad, const Surface* texture,
              const IntRect& source, const SpriteShading& shading);

// Plain overwrite of a rectangle (clearing a camera's viewport).
void FillRect(Surface& target, const IntRect& rect, Rgba8 colour);

}  // namespace vg
