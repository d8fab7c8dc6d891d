#pragma once
// The text languages. The name of a value is the language name the localisation service expects.
#include <array>
#include <string_view>

#include "game/core/enum_names.hpp"

namespace veldgrim {

namespace TextLanguage {
enum class LanguageType : int {
    English = 0,
    Polish = 1,
    Italian = 2,
    French = 3,
    German = 4,
    Spanish = 5,
    Portuguese = 6,
    Russian = 7,
    Chinese = 8,
    Undefined = 9,
};
}  // namespace TextLanguage

template <>
struct EnumNames<TextLanguage::LanguageType> {
    static constexpr std::array<std::string_view, 10> kNames = {
        "English", "Polish",     "Italian", "French",  "German",
        "Spanish", "Portuguese", "Russian", "Chinese", "Undefined",
    };
};

}  // namespace veldgrim

VELDGRIM_ENGINE_ENUM_NAMES(veldgrim::TextLanguage::LanguageType);
