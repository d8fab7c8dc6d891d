#pragma once

#include <string>
#include <string_view>

namespace vg {

// ASCII-only case folding: language names and codes are plain ASCII.
std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace vg
