#pragma once
// Where a byte of a text file is, for error messages.
#include <cstddef>
#include <string>
#include <string_view>

namespace vg {

// "line L, column C" (both from 1) of a byte offset.
std::string TextPosition(std::string_view text, std::size_t offset);

}  // namespace vg
