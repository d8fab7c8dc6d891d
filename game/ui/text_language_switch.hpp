#pragma once
// The text-language buttons of the language screen: Select("Polish") makes the translation
// service show that language, records it as the player's text language and saves, so the next
// launch starts in it.
#include <string>

#include "engine/core/component.hpp"

namespace veldgrim {

class TextLanguageSwitch : public vg::Component {
  public:
    // A language name or code the translation tables know; another one changes nothing.
    void Select(std::string language);
};

}  // namespace veldgrim
