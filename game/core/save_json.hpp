#pragma once
// The parsed form of a save text, and its parser. Only what saves need: standard JSON plus the
// \a and \0 escapes that the save writer produces, and raw control characters inside strings.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text_position.hpp"

namespace veldgrim {

struct SaveJson {
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    // A string's value as UTF-8, or a number's token as written.
    std::string text;
    std::vector<SaveJson> items;
    struct Member;
    // In text order; a name may repeat, and the last one counts.
    std::vector<Member> members;
    // Where the value starts in the text, for error positions.
    std::size_t offset = 0;

    // The last member called `name`, or null.
    const SaveJson* FindMember(std::string_view name) const;
};

struct SaveJson::Member {
    std::string name;
    SaveJson value;
};

std::string_view KindName(SaveJson::Kind kind);

// Throws SaveFormatError naming the line and column of the first syntax error.
SaveJson ParseSaveJson(std::string_view text);

// A number's value; none when it is out of the double range.
std::optional<double> NumberAsDouble(const SaveJson& number);
// A number's value when it is a whole number that fits 64 bits (12, -3, also 12.0 or 1E2); none
// otherwise.
std::optional<long long> NumberAsInteger(const SaveJson& number);

using vg::TextPosition;

}  // namespace veldgrim
