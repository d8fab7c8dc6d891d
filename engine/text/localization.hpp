#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/device_language.hpp"
#include "engine/text/translation_table.hpp"

namespace vg {

struct LanguageInfo {
    std::string name;  // "Polish"
    std::string code;  // "pl"
};

// The translation service: one table per language, a current language, lookups by key.
// Language names and codes are matched without regard to ASCII case.
class Localization {
  public:
    // Receives missing keys, unknown languages and the like; nothing is reported while unset.
    std::function<void(const std::string&)> onWarning;

    // Replaces the tables by every <code>.json in `folder`. A broken file is skipped and
    // reported; the others still load. The current language stays if it is still there.
    std::vector<TextTableError> LoadTables(const std::filesystem::path& folder);

    // Ordered by name.
    std::vector<LanguageInfo> AvailableLanguages() const;
    bool HasLanguage(std::string_view nameOrCode) const;

    // False, with a warning, when no table has that name or code; the language stays.
    bool SetLanguage(std::string_view nameOrCode);

    // Empty while no language is set.
    const std::string& CurrentLanguage() const;
    const std::string& CurrentCode() const;

    // The text of `key` in the current language. A key the current table lacks falls back to the
    // English table's text, and only then to the key itself; each gap is warned about once per
    // key and language.
    std::string Translate(std::string_view key) const;
    // Whether the current or the English table has `key`: callers with a fallback key ask first,
    // so a gap they expect is not warned about.
    bool HasKey(std::string_view key) const;

    // The device's language as a name ("Polish"), or empty: from `overrideLanguage` (the
    // --language option, a code or a name) when given and known, else from the environment.
    // Names come from the tables first, so a table may name its language its own way.
    std::string DetectDeviceLanguage(
        std::string_view overrideLanguage,
        const EnvironmentLookup& environment = ProcessEnvironment()) const;

    // Settles the launch's language: records the device's code (DetectDeviceLanguage) even when
    // no table has it, and shows its table, else the English one. The game's launch tables read
    // DeviceCode, so a device whose table is missing still gets its own voice.
    void ApplyDeviceLanguage(std::string_view overrideLanguage,
                             const EnvironmentLookup& environment = ProcessEnvironment());

    // The device's two-letter code as ApplyDeviceLanguage found it; the current table's code when
    // no device language was applied or found.
    const std::string& DeviceCode() const;

  private:
    const TranslationTable* Find(std::string_view nameOrCode) const;
    std::string NameForCode(std::string_view code) const;
    void Warn(const std::string& message) const;

    std::vector<TranslationTable> tables_;  // ordered by name
    std::optional<std::size_t> current_;
    std::string deviceCode_;
    mutable std::set<std::string, std::less<>> warnedKeys_;  // for the current language
};

}  // namespace vg
