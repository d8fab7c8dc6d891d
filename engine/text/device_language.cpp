/*
 * Derives a two-letter language code from locale environment variables. EnvironmentLanguageCode
 * asks the supplied lookup for each variable in priority order, takes the first non-empty value,
 * splits it at colons and gives each piece to LanguageOfLocale, which cuts off codeset, modifier
 * and territory. ProcessEnvironment supplies the lookup that reads the real process.
 */
#include "engine/text/device_language.hpp"

#include <array>
#include <cstdlib>
#include <string_view>

#include "engine/text/text_case.hpp"

namespace vg {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

struct LocaleLanguage {
    bool plainLocale = false;  // "C" or "POSIX": the user asked for no language
    std::string code;          // empty unless the locale names a two-letter language
};

// One locale name such as "pl_PL.UTF-8@euro".
LocaleLanguage LanguageOfLocale(std::string_view locale) {
    // Without a codeset or modifier the search gives npos and substr keeps the whole text.
    // "pl_PL.UTF-8" becomes "pl_PL" here and "pl" after the cut at '_'.
    const std::string_view base = locale.substr(0, locale.find_first_of(".@"));
    if (base == "C" || base == "POSIX") return LocaleLanguage{true, {}};
    const std::string_view language = base.substr(0, base.find('_'));
    if (language.size() != 2 || !IsAsciiLetter(language[0]) || !IsAsciiLetter(language[1])) {
        return {};
    }
    return LocaleLanguage{false, ToLowerAscii(language)};
}

}  // namespace

EnvironmentLookup ProcessEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    };
}

std::string EnvironmentLanguageCode(const EnvironmentLookup& environment) {
    constexpr std::array kVariables{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* variable : kVariables) {
        const std::optional<std::string> value = environment(variable);
        if (!value || value->empty()) continue;
        std::string_view rest = *value;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            const LocaleLanguage language = LanguageOfLocale(rest.substr(0, colon));
            if (!language.code.empty()) return language.code;
            // A plain locale ends the list: "C:pl" gives no language, while "xyz:pl" skips the
            // three-letter entry and gives "pl".
            if (language.plainLocale || colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
        // A variable with a value decides even when it names no usable language, so LC_ALL=C hides
        // LANG=pl_PL.
        return {};
    }
    return {};
}

}  // namespace vg
