#pragma once
// The table of per-language font overrides for scripts that need other glyphs. Fonts are
// TrueType files, as the text widget takes them.
#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace veldgrim {

struct Setting {
    // A language identifier followed by a setting suffix: "russian" + "1".
    std::string MyTotalId;
    int MyFontSize = 0;
    std::string MyFont;
};

class LocalizationVariables : public vg::Component {
  public:
    std::vector<Setting> Settings;
};

}  // namespace veldgrim
