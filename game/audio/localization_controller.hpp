#pragma once
// Gives a text widget the font (and size) the override table holds for the current text
// language. Only "Russian" and "Chinese" have overrides; every other language gets
// OriginalFontSize and the authored font.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Text;
}  // namespace vg

namespace veldgrim {

class LocalizationVariables;

class LocalizationController : public vg::Component {
  public:
    // The suffix of this widget's entries; "0" changes only the font.
    std::string MySetting;
    std::string MyId;
    vg::Ref<LocalizationVariables> LocPrefab;
    int OriginalFontSize = 14;

    // Re-applies the override, also after a language change.
    void ChangeFonts();

    void Start() override;
};

}  // namespace veldgrim
