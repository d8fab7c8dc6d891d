#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace vg {

// One language's texts, from data/text/<code>.json:
//   {"language": "English", "code": "en", "entries": {"menu.quit": "Quit", ...}}
struct TranslationTable {
    std::string language;  // name, e.g. "Polish"
    std::string code;      // two lower-case letters, the file's name
    std::map<std::string, std::string, std::less<>> entries;
};

// Why a table file cannot be used: the file, the place (JSON pointer, empty for the whole file)
// and the problem.
struct TextTableError {
    std::string file;
    std::string pointer;
    std::string reason;

    // "<file>: <pointer>: <reason>", or "<file>: <reason>" without a place.
    std::string Message() const;
};

struct TranslationTableResult {
    TranslationTable table;
    std::optional<TextTableError> error;  // when set, `table` is empty
};

// Reads and checks one table file: JSON without repeated keys, exactly the three fields, a
// non-empty language name, a code of two lower-case letters equal to the file's name, and text
// for every entry.
TranslationTableResult LoadTranslationTable(const std::filesystem::path& file);

}  // namespace vg
