#pragma once
// Rich-text markup of text widgets, parsed into runs of one style:
//   <size=40>big</size>   font size in canvas units
//   <color=#ff0000>red</color>, <color=#ff000080>   colour (rgb or rgba in hex)
//   <b>bold</b>, <i>italic</i>
// Tags nest. A tag that is malformed, unknown or closes nothing open is shown as typed; tags left
// open run to the end. Line breaks stay in the runs' text.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace vg {

struct TextStyle {
    int size = 14;
    glm::vec4 color{1.0f};
    bool bold = false;
    bool italic = false;
    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    std::string text;
    TextStyle style;
    bool operator==(const TextRun&) const = default;
};

std::vector<TextRun> ParseMarkup(std::string_view text, const TextStyle& base);

}  // namespace vg
