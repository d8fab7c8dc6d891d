/*
 * Maps language codes to English names and back by scanning one constant table from the top. Both
 * directions return the first match, so the order of entries matters where a name occurs twice.
 * The returned views point at string literals and stay valid for the whole run.
 */
#include "engine/text/language_names.hpp"

#include <array>
#include <utility>

#include "engine/text/text_case.hpp"

namespace vg {

namespace {

using Entry = std::pair<std::string_view, std::string_view>;

// "nb" and "no" are both "Norwegian". As "nb" comes first, looking up that name gives "nb";
// swapping the two entries would change the answer.
constexpr std::array kLanguages{
    Entry{"af", "Afrikaans"}, Entry{"ar", "Arabic"},     Entry{"be", "Belarusian"},
    Entry{"bg", "Bulgarian"}, Entry{"ca", "Catalan"},    Entry{"cs", "Czech"},
    Entry{"da", "Danish"},    Entry{"de", "German"},     Entry{"el", "Greek"},
    Entry{"en", "English"},   Entry{"es", "Spanish"},    Entry{"et", "Estonian"},
    Entry{"eu", "Basque"},    Entry{"fi", "Finnish"},    Entry{"fo", "Faroese"},
    Entry{"fr", "French"},    Entry{"he", "Hebrew"},     Entry{"hi", "Hindi"},
    Entry{"hr", "Croatian"},  Entry{"hu", "Hungarian"},  Entry{"id", "Indonesian"},
    Entry{"is", "Icelandic"}, Entry{"it", "Italian"},    Entry{"ja", "Japanese"},
    Entry{"ko", "Korean"},    Entry{"lt", "Lithuanian"}, Entry{"lv", "Latvian"},
    Entry{"nb", "Norwegian"}, Entry{"nl", "Dutch"},      Entry{"no", "Norwegian"},
    Entry{"pl", "Polish"},    Entry{"pt", "Portuguese"}, Entry{"ro", "Romanian"},
    Entry{"ru", "Russian"},   Entry{"sk", "Slovak"},     Entry{"sl", "Slovenian"},
    Entry{"sr", "Serbian"},   Entry{"sv", "Swedish"},    Entry{"th", "Thai"},
    Entry{"tr", "Turkish"},   Entry{"uk", "Ukrainian"},  Entry{"vi", "Vietnamese"},
    Entry{"zh", "Chinese"},
};

}  // namespace

// The comparison is exact, so "PL" finds nothing; callers lower the code first.
std::string_view LanguageNameForCode(std::string_view code) {
    for (const auto& [entryCode, name] : kLanguages) {
        if (entryCode == code) return name;
    }
    return {};
}

// Case is ignored here, so "polish" gives "pl".
std::string_view LanguageCodeForName(std::string_view name) {
    for (const auto& [code, entryName] : kLanguages) {
        if (EqualsIgnoringCase(entryName, name)) return code;
    }
    return {};
}

}  // namespace vg
