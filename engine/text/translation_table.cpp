/*
 * Reads one translation file and turns it into a checked table or an error that names the place
 * and the reason. LoadTranslationTable reads the whole file, parses it strictly and passes the
 * document to ReadTable, which stops at the first broken rule by throwing a TableFault. That fault
 * and the parser's JsonInputError are both caught at the end and become the result's error, so
 * callers get these problems as values.
 */
#include "engine/text/translation_table.hpp"

#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/text/strict_json.hpp"

namespace vg {

namespace {

using Json = nlohmann::json;

// Thrown while checking a table; becomes its TextTableError.
struct TableFault {
    std::string pointer;
    std::string reason;
};

// Going through json_pointer escapes special characters: a field called "a/b" gives "/a~1b".
std::string Pointer(std::string_view field) {
    return (Json::json_pointer() / std::string(field)).to_string();
}

const Json& RequireField(const Json& root, std::string_view field, Json::value_t type,
                         std::string_view typeName) {
    const auto it = root.find(field);
    if (it == root.end()) throw TableFault{Pointer(field), "required field is missing"};
    // The type must match exactly; nothing is converted, so a number for "code" is refused even if
    // it could be written as text.
    if (it->type() != type) {
        throw TableFault{Pointer(field), "expected " + std::string(typeName) + ", got " +
                                             std::string(it->type_name())};
    }
    return *it;
}

bool IsLowerCode(const std::string& code) {
    return code.size() == 2 && code[0] >= 'a' && code[0] <= 'z' && code[1] >= 'a' && code[1] <= 'z';
}

TranslationTable ReadTable(const Json& root, const std::string& fileStem) {
    if (!root.is_object()) {
        throw TableFault{"", "expected a JSON object, got " + std::string(root.type_name())};
    }
    // Unknown fields are checked before missing ones, so a misspelt "langauge" is reported under
    // that spelling instead of as a missing "language".
    for (const auto& [field, value] : root.items()) {
        if (field != "language" && field != "code" && field != "entries") {
            throw TableFault{Pointer(field), "unknown field (expected language, code and entries)"};
        }
    }

    TranslationTable table;
    table.language = RequireField(root, "language", Json::value_t::string, "a string");
    if (table.language.empty()) throw TableFault{Pointer("language"), "the name is empty"};

    table.code = RequireField(root, "code", Json::value_t::string, "a string");
    if (!IsLowerCode(table.code)) {
        throw TableFault{Pointer("code"),
                         "expected two lower-case letters, got '" + table.code + "'"};
    }
    // The stem is compared as it stands: "pl.json" must hold the code "pl", and "PL.json" cannot
    // load, since its code would have to be upper case.
    if (table.code != fileStem) {
        throw TableFault{Pointer("code"), "'" + table.code + "' does not match the file name '" +
                                              fileStem + ".json'"};
    }

    const Json& entries = RequireField(root, "entries", Json::value_t::object, "an object");
    // An empty text is accepted, and so is an object without entries. One value that is not a
    // string rejects the whole table.
    for (const auto& [key, text] : entries.items()) {
        if (!text.is_string()) {
            throw TableFault{(Json::json_pointer("/entries") / key).to_string(),
                             "expected a string, got " + std::string(text.type_name())};
        }
        table.entries.emplace(key, text.get<std::string>());
    }
    return table;
}

}  // namespace

std::string TextTableError::Message() const {
    return pointer.empty() ? file + ": " + reason : file + ": " + pointer + ": " + reason;
}

TranslationTableResult LoadTranslationTable(const std::filesystem::path& file) {
    TranslationTableResult result;
    // Returns a copy of `result` with the error filled in. The table in it is still empty, because
    // it is assigned after every check has passed.
    const auto fail = [&](std::string pointer, std::string reason) {
        result.error = TextTableError{file.string(), std::move(pointer), std::move(reason)};
        return result;
    };

    std::error_code error;
    std::ifstream in(file, std::ios::binary);
    // Some platforms let a stream open a directory, so that case is tested separately. The error
    // code overload keeps the test itself from throwing.
    if (!in || std::filesystem::is_directory(file, error)) return fail("", "cannot open the file");
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    // A file of nothing but JSON whitespace gets this plain message instead of the parser's.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        return fail("", "the file is empty");
    try {
        result.table = ReadTable(ParseJsonStrict(text), file.stem().string());
    } catch (const JsonInputError& e) {
        return fail(e.Pointer(), e.Reason());
    } catch (const TableFault& fault) {
        return fail(fault.pointer, fault.reason);
    }
    return result;
}

}  // namespace vg
