/*
 * Feeds markup strings and a base style to ParseMarkup and compares the runs it returns, each a
 * stretch of text with the complete style it carries. A table covers tags that apply, nest, stay
 * open or are not recognised, and a second test covers a closing tag that comes out of order. Text
 * that is no valid tag is expected back as typed, inside the run around it.
 */
#include <gtest/gtest.h>

#include "engine/ui/text_markup.hpp"

using namespace vg;

namespace {

const glm::vec4 kWhite{1.0f};
const glm::vec4 kRed{1, 0, 0, 1};

TextStyle Style(int size, glm::vec4 color = kWhite, bool bold = false, bool italic = false) {
    return {size, color, bold, italic};
}

struct MarkupCase {
    const char* markup;
    std::vector<TextRun> runs;
};

TEST(WidgetTextMarkup, ParsesStyleTagsIntoRuns) {
    const TextStyle base = Style(20);
    // Each run states its whole style, so a colour opened inside a size tag keeps that size. In an
    // eight-digit colour the last two digits are alpha: 80 is 128 in decimal, hence 128 / 255.
    const MarkupCase cases[] = {
        {"plain", {{"plain", base}}},
        {"", {}},
        {"a <size=40>big</size> word", {{"a ", base}, {"big", Style(40)}, {" word", base}}},
        {"<color=#ff0000>red</color>!", {{"red", Style(20, kRed)}, {"!", base}}},
        {"<color=#ff000080>half</color>", {{"half", Style(20, {1, 0, 0, 128 / 255.0f})}}},
        {"<b>bold <i>both</i></b> none",
         {{"bold ", Style(20, kWhite, true)},
          {"both", Style(20, kWhite, true, true)},
          {" none", base}}},
        {"<size=30><color=#ff0000>x</color>y</size>z",
         {{"x", Style(30, kRed)}, {"y", Style(30)}, {"z", base}}},
        // Left open: runs to the end.
        {"<size=12>small", {{"small", Style(12)}}},
        // Line breaks stay in the text.
        {"one\n<b>two</b>", {{"one\n", base}, {"two", Style(20, kWhite, true)}}},
        // Shown as typed: unknown, malformed, or closing nothing.
        {"a < b", {{"a < b", base}}},
        {"<u>x</u>", {{"<u>x</u>", base}}},
        {"<size=big>x</size>", {{"<size=big>x</size>", base}}},
        {"<size=0>x", {{"<size=0>x", base}}},
        {"<color=red>x", {{"<color=red>x", base}}},
        {"<color=#12345>x", {{"<color=#12345>x", base}}},
        {"x</b>", {{"x</b>", base}}},
        {"<size=10", {{"<size=10", base}}},
        {"<b=1>x", {{"<b=1>x", base}}},
    };
    for (const MarkupCase& c : cases)
        EXPECT_EQ(ParseMarkup(c.markup, base), c.runs) << c.markup;
}

TEST(WidgetTextMarkup, ClosingAnOuterTagClosesWhatWasOpenedInsideIt) {
    const TextStyle base = Style(20);
    // Bold was opened first, so its closing tag ends the size as well and "c" is back at 20 and
    // not bold.
    std::vector<TextRun> runs = ParseMarkup("<b>a<size=30>b</b>c</size>d", base);
    // "</size>" has nothing left to close after "</b>", so it is shown.
    std::vector<TextRun> expected = {
        {"a", Style(20, kWhite, true)}, {"b", Style(30, kWhite, true)}, {"c</size>d", base}};
    EXPECT_EQ(runs, expected);
}

}  // namespace
