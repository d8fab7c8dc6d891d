#pragma once
// How large captions and hover names are drawn: a device setting for players who read small text
// with difficulty.
#include <array>
#include <string_view>

#include "game/core/enum_names.hpp"

namespace veldgrim {

enum class CaptionSize : int {
    Normal = 0,
    Large = 1,
    Largest = 2,
};

// The factor on a caption's authored font size.
constexpr float CaptionScale(CaptionSize size) {
    switch (size) {
        case CaptionSize::Large:
            return 1.25f;
        case CaptionSize::Largest:
            return 1.5f;
        default:
            return 1.0f;
    }
}

template <>
struct EnumNames<CaptionSize> {
    static constexpr std::array<std::string_view, 3> kNames = {"Normal", "Large", "Largest"};
};

}  // namespace veldgrim

VELDGRIM_ENGINE_ENUM_NAMES(veldgrim::CaptionSize);
