#pragma once
// Turns styled runs into one picture: words wrapped into lines no wider than a limit, lines
// aligned left, centre or right within the widest, styles of different sizes sharing a baseline.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/surface.hpp"
#include "engine/ui/text_markup.hpp"

namespace vg {

class FontLibrary;

struct TextLayoutOptions {
    std::string_view fontFile;  // empty: the default font
    float pixelScale = 1;       // pixels per unit of the runs' sizes
    float wrapWidth = 0;        // pixels; 0 or less: only line breaks end lines
    float alignX = 0;           // 0 left, 0.5 centre, 1 right
    float lineSpacing = 1;
};

// Nullptr when a font cannot be opened (the library has logged it); an empty surface for no
// visible text.
std::shared_ptr<Surface> RenderTextRuns(FontLibrary& fonts, const std::vector<TextRun>& runs,
                                        const TextLayoutOptions& options);

}  // namespace vg
