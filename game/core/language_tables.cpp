/*
 * Maps a device language code to an enum value through a constant table for voice and a larger one
 * for text, both searched by the shared Lookup.
 */
#include "game/core/language_tables.hpp"

#include <utility>

namespace veldgrim {
namespace {

// Scans from the top and returns the first row whose whole code matches. N is deduced from the
// array, so a new row needs no count; Language must have an English enumerator.
template <class Language, std::size_t N>
Language Lookup(const std::pair<std::string_view, Language> (&table)[N], std::string_view code) {
    for (const auto& [entry, language] : table)
        if (entry == code) return language;
    return Language::English;
}

}  // namespace

SpeechLanguage::LanguageType VoiceLanguageForCode(std::string_view code) {
    using L = SpeechLanguage::LanguageType;
    static constexpr std::pair<std::string_view, L> kTable[] = {
        {"it", L::Italian}, {"fr", L::French},  {"de", L::German},
        {"es", L::Spanish}, {"ru", L::Russian}, {"zh", L::Chinese},
    };
    return Lookup(kTable, code);
}

TextLanguage::LanguageType TextLanguageForCode(std::string_view code) {
    using L = TextLanguage::LanguageType;
    static constexpr std::pair<std::string_view, L> kTable[] = {
        {"it", L::Italian}, {"fr", L::French},  {"de", L::German}, {"es", L::Spanish},
        {"ru", L::Russian}, {"zh", L::Chinese}, {"pl", L::Polish}, {"pt", L::Portuguese},
    };
    return Lookup(kTable, code);
}

}  // namespace veldgrim
