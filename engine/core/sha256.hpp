#pragma once
// SHA-256 of a byte string, for names that must stay unique when they are shortened.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vg {

std::array<std::uint8_t, 32> Sha256(std::string_view bytes);
// The digest as 64 lowercase hex digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace vg
