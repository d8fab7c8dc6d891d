#pragma once
// A text widget: Content in the widget's rectangle, wrapped to its width, placed by Alignment,
// with rich-text markup (see text_markup.hpp) unless RichText is off. Sizes are canvas units;
// glyphs are drawn at the canvas's pixel scale so they stay sharp. Font is a TrueType file
// (empty: DejaVu Sans); a font that cannot be opened logs one error and the text is not drawn.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/graphic.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/text_markup.hpp"

namespace vg {

class Surface;

class Text : public Graphic {
  public:
    std::string Content;
    int FontSize = 14;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    bool RichText = true;
    bool Wrap = true;
    float LineSpacing = 1;
    std::string Font;

    void SetContent(std::string content) { Content = std::move(content); }
    // The runs Content is drawn as.
    std::vector<TextRun> Runs() const;
    // The picture of the text at its canvas's scale; nullptr when its font is missing. The last
    // few pictures are kept, so switching between screen shapes or sizes renders nothing again.
    std::shared_ptr<Surface> Picture() const;

    void Paint(DrawList& list, const glm::vec4& tint) const override;

  private:
    struct Key {
        std::string content, font;
        int fontSize = 0;
        glm::vec3 rgb{0.0f};
        bool richText = false;
        float wrapWidth = 0, alignX = 0, lineSpacing = 0, scale = 0;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey() const;
    float PixelScale() const;

    struct CachedPicture {
        Key key;
        std::shared_ptr<Surface> picture;
    };
    static constexpr size_t kKeptPictures = 4;
    // Most recently used first.
    mutable std::vector<CachedPicture> cache_;
};

}  // namespace vg
