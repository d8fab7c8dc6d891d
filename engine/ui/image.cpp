/*
 * Paints two kinds of widget: a sprite, which can keep its proportions inside the box, and a
 * texture, of which a chosen part can be shown. Both take their rectangle from the object's
 * geometry and multiply their colour by the given tint. Without a picture they fill the rectangle
 * with that colour.
 */
#include "engine/ui/image.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.hpp"
#include "engine/render/draw_list.hpp"

namespace vg {

void Image::DrawnArea(const RectGeometry& geometry, glm::vec2& min, glm::vec2& max) const {
    min = geometry.min;
    max = geometry.max;
    // The whole box is the answer in these cases; a sprite with no width or height would also mean
    // dividing by zero below.
    if (!PreserveAspect || !Sprite || Sprite->Rect().width <= 0 || Sprite->Rect().height <= 0)
        return;
    glm::vec2 box = geometry.Size();
    glm::vec2 picture(Sprite->Rect().width, Sprite->Rect().height);
    // The smaller ratio fits both ways: a 50 x 50 picture in a 200 x 100 box gets min(4, 2) = 2
    // and is drawn 100 x 100, centred.
    float fit = std::min(box.x / picture.x, box.y / picture.y);
    glm::vec2 size = picture * fit;
    glm::vec2 centre = (geometry.min + geometry.max) * 0.5f;
    min = centre - size * 0.5f;
    max = centre + size * 0.5f;
}

void Image::Paint(DrawList& list, const glm::vec4& tint) const {
    const glm::vec4 color = Color * tint;
    RectGeometry g = GeometryOf(Object());
    glm::vec2 min, max;
    DrawnArea(g, min, max);
    if (Sprite)
        list.Image(Sprite->TexturePtr(), Sprite->Rect(), g.toScreen, min, max, color);
    else
        list.Fill(g.toScreen, min, max, color);
}

void RawImage::Paint(DrawList& list, const glm::vec4& tint) const {
    const glm::vec4 color = Color * tint;
    RectGeometry g = GeometryOf(Object());
    if (!Texture) {
        list.Fill(g.toScreen, g.min, g.max, color);
        return;
    }
    // UVRect holds x, y, width and height as fractions of the texture. On a 100 x 80 texture,
    // (0.25, 0, 0.5, 0.25) gives a source at x 25, y 60, 50 wide and 20 high, part of the bottom
    // rows.
    const Surface& texture = Texture->Texture();
    float w = static_cast<float>(texture.Width());
    float h = static_cast<float>(texture.Height());
    // UV y runs up from the bottom; texture rows run down from the top.
    IntRect source{static_cast<int>(std::lround(UVRect.x * w)),
                   static_cast<int>(std::lround((1.0f - UVRect.y - UVRect.w) * h)),
                   static_cast<int>(std::lround(UVRect.z * w)),
                   static_cast<int>(std::lround(UVRect.w * h))};
    list.Image(Texture->TexturePtr(), source, g.toScreen, g.min, g.max, color);
}

}  // namespace vg

using vg::Image;
using vg::RawImage;

VG_COMPONENT(Image, vg::Graphic) {
    t.Field("Sprite", &Image::Sprite);
    t.Field("PreserveAspect", &Image::PreserveAspect);
}

VG_COMPONENT(RawImage, vg::Graphic) {
    t.Field("Texture", &RawImage::Texture);
    t.Field("UVRect", &RawImage::UVRect);
}
