#pragma once

#include <string_view>

namespace vg {

// English names of the common two-letter language codes, so the device language has a name even
// when the game ships no table for it. Codes are lower case; empty when unknown.
std::string_view LanguageNameForCode(std::string_view code);

// The reverse, compared without regard to ASCII case; empty when unknown.
std::string_view LanguageCodeForName(std::string_view name);

}  // namespace vg
