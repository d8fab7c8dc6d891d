/*
 * Holds the text tables of a folder and answers look-ups in the chosen language. LoadTables has to
 * come first, since SetLanguage and ApplyDeviceLanguage can pick only from the tables it loaded.
 * The choice is kept as an index, so whatever reorders the tables has to set it anew. Translate
 * tries the chosen table, then the English one, and at last gives back the key itself. A set of
 * warned keys limits the warnings to one per key until the language changes or the tables are
 * reloaded.
 */
#include "engine/text/localization.hpp"

#include <algorithm>
#include <system_error>

#include "engine/text/language_names.hpp"
#include "engine/text/text_case.hpp"

namespace vg {

namespace {

const std::string kNone;
// The table every other one falls back to, key by key.
constexpr std::string_view kFallbackCode = "en";

std::vector<std::filesystem::path> TableFiles(const std::filesystem::path& folder,
                                              std::error_code& error) {
    std::vector<std::filesystem::path> files;
    // An error ends the loop, but the files found before it are kept and still loaded; LoadTables
    // reports the error beside them.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().extension() == ".json" && !it->is_directory()) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());  // a stable order makes duplicate reports stable
    return files;
}

}  // namespace

std::vector<TextTableError> Localization::LoadTables(const std::filesystem::path& folder) {
    // This must be a copy, since CurrentCode returns a reference into tables_, which is emptied
    // next.
    const std::string previousCode = CurrentCode();
    tables_.clear();
    current_.reset();
    warnedKeys_.clear();

    std::vector<TextTableError> errors;
    std::error_code listError;
    const std::vector<std::filesystem::path> files = TableFiles(folder, listError);
    if (listError) {
        errors.push_back(TextTableError{folder.string(), "",
                                        "cannot read the text folder: " + listError.message()});
    }
    std::vector<std::filesystem::path> sources;  // parallel to tables_ while loading
    for (const std::filesystem::path& file : files) {
        TranslationTableResult loaded = LoadTranslationTable(file);
        if (loaded.error) {
            errors.push_back(std::move(*loaded.error));
            continue;
        }
        // Names are compared without regard to case, so "polish" clashes with "Polish". The first
        // file in path order wins and the later one is reported and skipped.
        const auto sameName = std::find_if(tables_.begin(), tables_.end(), [&](const auto& t) {
            return EqualsIgnoringCase(t.language, loaded.table.language);
        });
        if (sameName != tables_.end()) {
            const auto& other = sources[static_cast<std::size_t>(sameName - tables_.begin())];
            errors.push_back(TextTableError{file.string(), "/language",
                                            "'" + loaded.table.language +
                                                "' is already the language of " +
                                                other.filename().string()});
            continue;
        }
        tables_.push_back(std::move(loaded.table));
        sources.push_back(file);
    }
    // After this sort, sources no longer matches tables_ by position. The index of the current
    // language can be set only now, by looking up the remembered code; if that table is gone, no
    // language is set.
    std::sort(tables_.begin(), tables_.end(),
              [](const auto& a, const auto& b) { return a.language < b.language; });

    if (!previousCode.empty()) {
        if (const TranslationTable* table = Find(previousCode)) {
            current_ = static_cast<std::size_t>(table - tables_.data());
        }
    }
    return errors;
}

std::vector<LanguageInfo> Localization::AvailableLanguages() const {
    std::vector<LanguageInfo> languages;
    languages.reserve(tables_.size());
    for (const TranslationTable& table : tables_) {
        languages.push_back(LanguageInfo{table.language, table.code});
    }
    return languages;
}

bool Localization::HasLanguage(std::string_view nameOrCode) const {
    return Find(nameOrCode) != nullptr;
}

bool Localization::SetLanguage(std::string_view nameOrCode) {
    const TranslationTable* table = Find(nameOrCode);
    if (table == nullptr) {
        Warn("no text table for the language '" + std::string(nameOrCode) + "'");
        return false;
    }
    const auto index = static_cast<std::size_t>(table - tables_.data());
    // The warnings name the language, so after a change each key may warn again. Choosing the same
    // language twice keeps the set.
    if (current_ != index) warnedKeys_.clear();
    current_ = index;
    return true;
}

const std::string& Localization::CurrentLanguage() const {
    return current_ ? tables_[*current_].language : kNone;
}

const std::string& Localization::CurrentCode() const {
    return current_ ? tables_[*current_].code : kNone;
}

// With no language set, the English table is not consulted and the key comes back. With Polish
// chosen and a key found only in the English table, the first call warns and returns the English
// text; later calls return it without a warning.
std::string Localization::Translate(std::string_view key) const {
    const TranslationTable* english = Find(kFallbackCode);
    if (current_) {
        const auto& entries = tables_[*current_].entries;
        if (const auto it = entries.find(key); it != entries.end()) return it->second;
        // When the chosen table is the English one, a second look-up would only repeat the first.
        if (english && english != &tables_[*current_]) {
            if (const auto it = english->entries.find(key); it != english->entries.end()) {
                if (warnedKeys_.insert(std::string(key)).second)
                    Warn("no " + tables_[*current_].language + " text for '" + std::string(key) +
                         "'; showing the English one");
                return it->second;
            }
        }
    }
    if (warnedKeys_.insert(std::string(key)).second) {
        Warn(current_ ? "no " + tables_[*current_].language + " text for '" + std::string(key) + "'"
                      : "no language set; showing the key '" + std::string(key) + "'");
    }
    return std::string(key);
}

bool Localization::HasKey(std::string_view key) const {
    if (current_ && tables_[*current_].entries.count(key) > 0) return true;
    const TranslationTable* english = Find(kFallbackCode);
    return english && english->entries.count(key) > 0;
}

// The device's code is kept even when English is shown in its place: on a Polish device without a
// Polish table, deviceCode_ can be "pl" while the current language is English. If there is no
// English table either, the current language stays as it was.
void Localization::ApplyDeviceLanguage(std::string_view overrideLanguage,
                                       const EnvironmentLookup& environment) {
    const std::string device = DetectDeviceLanguage(overrideLanguage, environment);
    const TranslationTable* table = Find(device);
    deviceCode_ = table ? table->code : std::string(LanguageCodeForName(device));
    if (table) {
        SetLanguage(table->code);
    } else if (HasLanguage(kFallbackCode)) {
        if (!device.empty())
            Warn("no text table for the device language '" + device + "'; showing English");
        SetLanguage(kFallbackCode);
    }
}

const std::string& Localization::DeviceCode() const {
    return deviceCode_.empty() ? CurrentCode() : deviceCode_;
}

std::string Localization::DetectDeviceLanguage(std::string_view overrideLanguage,
                                               const EnvironmentLookup& environment) const {
    if (!overrideLanguage.empty()) {
        if (const TranslationTable* table = Find(overrideLanguage)) return table->language;
        // NameForCode compares codes exactly, so an override such as "PL" has to be lowered first.
        if (std::string name = NameForCode(ToLowerAscii(overrideLanguage)); !name.empty()) {
            return name;
        }
        if (const std::string_view code = LanguageCodeForName(overrideLanguage); !code.empty()) {
            // Going from name to code and back gives the name list's own spelling, whatever case
            // the override was typed in.
            return std::string(LanguageNameForCode(code));
        }
        Warn("unknown language '" + std::string(overrideLanguage) +
             "' asked for; using the device's language");
    }
    return NameForCode(EnvironmentLanguageCode(environment));
}

// The result points into tables_ and is good only until the next LoadTables. Callers that keep the
// choice subtract tables_.data() to get an index.
const TranslationTable* Localization::Find(std::string_view nameOrCode) const {
    for (const TranslationTable& table : tables_) {
        if (EqualsIgnoringCase(table.code, nameOrCode) ||
            EqualsIgnoringCase(table.language, nameOrCode)) {
            return &table;
        }
    }
    return nullptr;
}

std::string Localization::NameForCode(std::string_view code) const {
    if (code.empty()) return {};
    // The name a loaded table gives itself goes before the built-in English name, so that Find can
    // match the result to that table.
    for (const TranslationTable& table : tables_) {
        if (table.code == code) return table.language;
    }
    return std::string(LanguageNameForCode(code));
}

void Localization::Warn(const std::string& message) const {
    if (onWarning) onWarning(message);
}

}  // namespace vg
