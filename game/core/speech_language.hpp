#pragma once
// The voice languages: fewer than the text languages, there is no Polish or Portuguese voice.
#include <array>
#include <string_view>

#include "game/core/enum_names.hpp"

namespace veldgrim {

namespace SpeechLanguage {
enum class LanguageType : int {
    English = 0,
    Italian = 1,
    French = 2,
    German = 3,
    Spanish = 4,
    Russian = 5,
    Chinese = 6,
    Undefined = 7,
};
}  // namespace SpeechLanguage

template <>
struct EnumNames<SpeechLanguage::LanguageType> {
    static constexpr std::array<std::string_view, 8> kNames = {
        "English", "Italian", "French", "German", "Spanish", "Russian", "Chinese", "Undefined",
    };
};

}  // namespace veldgrim

VELDGRIM_ENGINE_ENUM_NAMES(veldgrim::SpeechLanguage::LanguageType);
