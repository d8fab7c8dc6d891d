/*
 * Lays out styled text and draws it into one picture, all in whole pixels. Split cuts the runs
 * into measured pieces, BreakLines groups these into lines and finds each line's height, and
 * RenderTextRuns sizes the picture and blends in the words. The stages pass pointers, not copies:
 * lines point into the piece list, and pieces point at the styles in the caller's runs. Neither
 * vector may change until drawing is done.
 */
#include "engine/ui/text_layout.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include <SDL_ttf.h>

#include "engine/ui/font_library.hpp"

namespace vg {

namespace {

// A stretch of one style that is all spaces, all word, or one line break.
struct Piece {
    std::string text;
    const TextStyle* style;
    TTF_Font* font;
    enum Kind { Word, Space, Break } kind;
    int width = 0;
};

struct Line {
    std::vector<const Piece*> pieces;
    int width = 0;
    int ascent = 0, descent = 0, skip = 0;
};

bool Split(const std::vector<TextRun>& runs, FontLibrary& fonts, const TextLayoutOptions& o,
           std::vector<Piece>& out) {
    for (const TextRun& run : runs) {
        // The scale is applied before rounding, so size 14 at scale 1.5 opens a 21 pixel font;
        // tiny sizes stop at 1.
        int px = std::max(1, static_cast<int>(std::lround(run.style.size * o.pixelScale)));
        TTF_Font* font = fonts.Get(o.fontFile, px, run.style.bold, run.style.italic);
        if (!font) return false;
        const std::string& t = run.text;
        size_t i = 0;
        while (i < t.size()) {
            // Comparing bytes is fine for UTF-8, since no byte of a multi-byte character equals a
            // space or a newline.
            Piece::Kind kind = t[i] == '\n'  ? Piece::Break
                               : t[i] == ' ' ? Piece::Space
                                             : Piece::Word;
            size_t j = i + 1;
            if (kind != Piece::Break)
                while (j < t.size() && t[j] != '\n' && (t[j] == ' ') == (kind == Piece::Space))
                    ++j;
            // "ab  c\n" becomes the word "ab", one piece of two spaces, the word "c" and a break.
            // A run's end also ends a piece, even in the middle of a word.
            Piece piece{t.substr(i, j - i), &run.style, font, kind};
            if (kind != Piece::Break) TTF_SizeUTF8(font, piece.text.c_str(), &piece.width, nullptr);
            out.push_back(std::move(piece));
            i = j;
        }
    }
    return true;
}

// Words of different styles with no space between them wrap together.
size_t ClusterEnd(const std::vector<Piece>& pieces, size_t i, int& width) {
    // For "wo" in bold followed by "rd" in plain, this returns the index after "rd" and the sum of
    // both widths.
    width = 0;
    size_t j = i;
    while (j < pieces.size() && pieces[j].kind == Piece::Word)
        width += pieces[j++].width;
    return j;
}

std::vector<Line> BreakLines(const std::vector<Piece>& pieces, float wrapWidth) {
    std::vector<Line> lines(1);
    const Piece* last = nullptr;
    auto add = [&](const Piece& p) {
        lines.back().pieces.push_back(&p);
        lines.back().width += p.width;
    };
    size_t i = 0;
    while (i < pieces.size()) {
        const Piece& p = pieces[i];
        last = &p;
        if (p.kind == Piece::Break) {
            lines.back().pieces.push_back(&p);  // keeps an empty line's height
            lines.emplace_back();
            ++i;
        } else if (p.kind == Piece::Space) {
            add(p);  // spaces before a wrapped word end the line above and are trimmed there
            ++i;
        } else {
            int width = 0;
            size_t end = ClusterEnd(pieces, i, width);
            Line& line = lines.back();
            // A cluster wider than the wrap width stays on a line that has no word yet; without
            // this test, it would leave an empty line above it.
            bool hasWord = std::any_of(line.pieces.begin(), line.pieces.end(),
                                       [](const Piece* q) { return q->kind == Piece::Word; });
            if (wrapWidth > 0 && hasWord && line.width + width > wrapWidth) {
                // Trimmed spaces must leave the width too, or right-aligned and centred lines
                // would sit too far left.
                while (!line.pieces.empty() && line.pieces.back()->kind == Piece::Space) {
                    line.width -= line.pieces.back()->width;
                    line.pieces.pop_back();
                }
                lines.emplace_back();
            }
            for (; i < end; ++i)
                add(pieces[i]);
        }
    }
    // Text ending in a line break leaves an empty last line; it borrows that break piece, which
    // has no width, to get a height.
    if (lines.back().pieces.empty() && last) lines.back().pieces.push_back(last);
    for (Line& line : lines)
        for (const Piece* p : line.pieces) {
            line.ascent = std::max(line.ascent, TTF_FontAscent(p->font));
            // SDL_ttf gives the descent as a negative number below the baseline, hence the sign
            // change.
            line.descent = std::max(line.descent, -TTF_FontDescent(p->font));
            line.skip = std::max(line.skip, TTF_FontLineSkip(p->font));
        }
    return lines;
}

// Draws white glyphs tinted with the style's colour over what is there ("over" in straight
// alpha; pieces rarely overlap, italics a little).
void Blit(Surface& target, SDL_Surface* glyphs, int x0, int y0, const glm::vec4& color) {
    std::shared_ptr<Surface> src = Surface::FromSdl(glyphs);
    if (!src) return;
    for (int y = 0; y < src->Height(); ++y) {
        int ty = y0 + y;
        // Glyph pixels outside the picture are dropped, as an italic may reach past its measured
        // width.
        if (ty < 0 || ty >= target.Height()) continue;
        for (int x = 0; x < src->Width(); ++x) {
            int tx = x0 + x;
            if (tx < 0 || tx >= target.Width()) continue;
            Rgba8 s = src->Pixel(x, y);
            float sa = s.a / 255.0f * color.a;
            // Skipping clear pixels also keeps outA above zero for the division below.
            if (sa <= 0) continue;
            glm::vec4 d = glm::vec4(target.Pixel(tx, ty)) / 255.0f;
            glm::vec3 sc = glm::vec3(s) / 255.0f * glm::vec3(color);
            // Half-opaque ink over a half-opaque pixel gives 0.5 + 0.5 * 0.5 = 0.75.
            float outA = sa + d.a * (1 - sa);
            glm::vec3 outC = (sc * sa + glm::vec3(d) * d.a * (1 - sa)) / outA;
            target.SetPixel(tx, ty, ToRgba8(glm::vec4(outC, outA)));
        }
    }
}

}  // namespace

std::shared_ptr<Surface> RenderTextRuns(FontLibrary& fonts, const std::vector<TextRun>& runs,
                                        const TextLayoutOptions& options) {
    std::vector<Piece> pieces;
    // Null means a font could not be had, while text without pieces gives an empty surface.
    if (!Split(runs, fonts, options, pieces)) return nullptr;
    if (pieces.empty()) return std::make_shared<Surface>();
    std::vector<Line> lines = BreakLines(pieces, options.wrapWidth);

    int width = 0, height = 0;
    std::vector<int> tops;
    for (const Line& line : lines) {
        width = std::max(width, line.width);
        tops.push_back(height);
        height += static_cast<int>(std::lround(line.skip * options.lineSpacing));
    }
    const Line& lastLine = lines.back();
    // Tight spacing must not cut off the last line: two lines with skip 20 at spacing 0.5 add up
    // to 20, but the second starts at 10 and with ascent 15 and descent 4 needs 29.
    height = std::max(height, tops.back() + lastLine.ascent + lastLine.descent);
    auto picture = std::make_shared<Surface>(width, height, Rgba8(0));
    if (picture->Empty()) return picture;

    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        // With a picture 100 wide, a line of 60 starts at 20 when alignX is 0.5.
        int x = static_cast<int>(std::lround((width - line.width) * options.alignX));
        for (const Piece* p : line.pieces) {
            if (p->kind == Piece::Word) {
                SDL_Surface* glyphs =
                    TTF_RenderUTF8_Blended(p->font, p->text.c_str(), SDL_Color{255, 255, 255, 255});
                if (glyphs) {
                    // Puts all fonts of a line on one baseline: in a line with ascent 20, a font
                    // with ascent 12 starts 8 pixels lower.
                    int y = tops[l] + line.ascent - TTF_FontAscent(p->font);
                    Blit(*picture, glyphs, x, y, p->style->color);
                    SDL_FreeSurface(glyphs);
                }
            }
            // Outside the word test, so that spaces advance the position although nothing is drawn
            // for them.
            x += p->width;
        }
    }
    return picture;
}

}  // namespace vg
