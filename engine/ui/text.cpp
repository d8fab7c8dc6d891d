/*
 * Draws a text widget from a picture rendered once and reused. Paint() asks Picture() for it; that
 * compares a key of all the inputs that shape the picture with a short cache and renders the runs
 * only on a miss. Opacity and vertical alignment stay out of the key because Paint() applies them.
 */
#include "engine/ui/text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/font_library.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_layout.hpp"

namespace vg {

namespace {

// 0, 0.5 or 1 from the left (x) and from the top (y).
glm::vec2 AlignFraction(TextAnchor anchor) {
    int i = static_cast<int>(anchor);
    return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

}  // namespace

std::vector<TextRun> Text::Runs() const {
    // Alpha is fixed at 1 here because Paint() multiplies the widget's opacity in.
    TextStyle base{FontSize, glm::vec4(glm::vec3(Color), 1.0f), false, false};
    if (!RichText)
        return Content.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{{Content, base}};
    return ParseMarkup(Content, base);
}

float Text::PixelScale() const {
    const RectTransform* rect = Rect();
    const Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    return canvas ? canvas->Scale() : 1.0f;
}

Text::Key Text::CurrentKey() const {
    Key key;
    key.content = Content;
    key.font = Font;
    key.fontSize = FontSize;
    key.rgb = glm::vec3(Color);  // opacity is applied when drawing, so fades don't re-render
    key.richText = RichText;
    key.scale = PixelScale();
    // In pixels, so 200 units at scale 1.5 wrap at 300; 0 turns wrapping off.
    key.wrapWidth = Wrap ? GeometryOf(Object()).Size().x * key.scale : 0;
    key.alignX = AlignFraction(Alignment).x;
    key.lineSpacing = LineSpacing;
    return key;
}

std::shared_ptr<Surface> Text::Picture() const {
    Key key = CurrentKey();
    for (size_t i = 0; i < cache_.size(); ++i) {
        if (cache_[i].key != key) continue;
        // Moves the hit to the front and shifts the newer entries back by one, so the last entry
        // is the least recently used.
        std::rotate(cache_.begin(), cache_.begin() + static_cast<std::ptrdiff_t>(i),
                    cache_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        return cache_.front().picture;
    }
    TextLayoutOptions options;
    // A view into key.font, so key may only be moved from after rendering.
    options.fontFile = key.font;
    options.pixelScale = key.scale;
    options.wrapWidth = key.wrapWidth;
    options.alignX = key.alignX;
    options.lineSpacing = key.lineSpacing;
    std::shared_ptr<Surface> picture = RenderTextRuns(FontLibrary::Of(GetWorld()), Runs(), options);
    if (cache_.size() == kKeptPictures) cache_.pop_back();
    // A null picture is stored too, so a font that failed is not tried again while its key stays
    // cached.
    cache_.insert(cache_.begin(), CachedPicture{std::move(key), picture});
    return picture;
}

void Text::Paint(DrawList& list, const glm::vec4& tint) const {
    std::shared_ptr<Surface> picture = Picture();
    if (!picture || picture->Empty()) return;
    RectGeometry g = GeometryOf(Object());
    const float pixelScale = PixelScale();
    // Turns pixels back into canvas units, avoiding a division by zero when the canvas scale is 0.
    const float scale = pixelScale > 0 ? pixelScale : 1.0f;
    glm::vec2 size = glm::vec2(picture->Size()) / scale;
    glm::vec2 align = AlignFraction(Alignment);
    glm::vec2 min;
    min.x = g.min.x + (g.Size().x - size.x) * align.x;
    // Rows from the top: upper text hangs from the top edge.
    min.y = g.max.y - size.y - (g.Size().y - size.y) * align.y;
    // The text's rgb is already in the picture, so only its alpha joins the tint.
    glm::vec4 color = tint;
    color.a *= Color.a;
    list.Image(picture, IntRect{0, 0, picture->Width(), picture->Height()}, g.toScreen, min,
               min + size, color);
}

}  // namespace vg

using vg::Text;

VG_COMPONENT(Text, vg::Graphic) {
    t.Field("Content", &Text::Content);
    t.Field("FontSize", &Text::FontSize);
    t.Field("Alignment", &Text::Alignment);
    t.Field("RichText", &Text::RichText);
    t.Field("Wrap", &Text::Wrap);
    t.Field("LineSpacing", &Text::LineSpacing);
    t.Field("Font", &Text::Font);
}
