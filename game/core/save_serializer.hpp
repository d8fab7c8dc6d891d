/*
 * Converts records to save text and back, choosing a branch for each member's type at compile
 * time. SaveWriter::Write recurses through records, vectors and the progress table and appends
 * JSON without whitespace to one buffer, which Take hands over. SaveReader::Read walks a tree from
 * ParseSaveJson in the same way and fills an existing object. The two branch lists must cover the
 * same types, or a written value could not be read back. The path grows with the recursion so that
 * a SaveFormatError can name the member that failed.
 */
#pragma once
// Writes and reads saved records through the one list of members each record gives in Describe:
//
//   template <class Visit> static void Describe(Visit&& visit) {
//       visit("MusicEnabled", &LocalSettings::MusicEnabled);  // name in the save, member
//   }
//
// Member kinds: bool, integers, float, double, std::string, std::optional<std::string> (none is
// null), enumerations with EnumNames (by name), std::vector of any of these, records, and the
// ProgressTable (an object of strings).
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/core/enum_names.hpp"
#include "game/core/progress_table.hpp"
#include "game/core/save_format_error.hpp"
#include "game/core/save_json.hpp"
#include "game/core/save_text_format.hpp"

namespace veldgrim {

// A type with a kSaveName counts as a record and must then offer Describe. ProgressTable has a
// kSaveName but no Describe, so it is excluded here and handled by a branch of its own.
template <class T>
concept SaveRecord = requires {
    T::kSaveName;
}
&&!std::is_same_v<T, ProgressTable>;

namespace save_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Depends on T so that the static_assert fires only when a type without a branch is used; a plain
// false could be rejected even if that branch is never instantiated.
template <class T>
inline constexpr bool kUnsupported = false;

inline std::string MemberPath(const std::string& path, std::string_view name) {
    std::string member = path;
    member += '.';
    member += name;
    return member;
}

inline std::string ItemPath(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

}  // namespace save_detail

class SaveWriter {
  public:
    // Throws SaveFormatError for values with no save form (NaN, an enumeration value without a
    // name); nothing is returned then.
    template <class T>
    void Write(const T& value, const std::string& path);
    // Meant as the last call on a writer, since it moves the buffer out. Until then, repeated
    // Write calls append to the same text with no separator between them.
    std::string Take() { return std::move(out_); }

  private:
    void AppendNumber(const std::optional<std::string>& text, const std::string& path) {
        if (!text) throw SaveFormatError(path, "not a finite number; saves cannot hold it");
        out_ += *text;
    }

    std::string out_;
};

// Holds only a view, so the text must outlive the reader. It must also be the text the nodes were
// parsed from, because their offsets are looked up in it.
class SaveReader {
  public:
    // `text` is the whole parsed text, for error positions.
    explicit SaveReader(std::string_view text) : text_(text) {}

    // Reads `node` into `out`. Records keep the defaults of members missing from the text;
    // members the record does not have are ignored; arrays take the length in the text. A null
    // record or array keeps its defaults. Throws SaveFormatError for a value of the wrong kind.
    template <class T>
    void Read(const SaveJson& node, T& out, const std::string& path) const;

  private:
    [[noreturn]] void Fail(const SaveJson& node, const std::string& path,
                           const std::string& problem) const {
        throw SaveFormatError(path, problem + " at " + TextPosition(text_, node.offset));
    }
    void Expect(const SaveJson& node, SaveJson::Kind kind, const std::string& path) const {
        if (node.kind != kind)
            Fail(node, path,
                 "expected " + std::string(KindName(kind)) + ", found " +
                     std::string(KindName(node.kind)));
    }
    template <class T>
    T ReadInteger(const SaveJson& node, const std::string& path) const;
    template <class T>
    T ReadFloating(const SaveJson& node, const std::string& path) const;

    std::string_view text_;
};

template <class T>
void SaveWriter::Write(const T& value, const std::string& path) {
    using save_detail::IsVector;
    // bool has to be tested before the integral branch: is_integral is true for it as well, and it
    // would be written as 1 or 0.
    if constexpr (std::is_same_v<T, bool>) {
        out_ += value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T>) {
        out_ += std::to_string(value);
    } else if constexpr (std::is_same_v<T, float>) {
        AppendNumber(FormatSaveFloat(value), path);
    } else if constexpr (std::is_same_v<T, double>) {
        AppendNumber(FormatSaveDouble(value), path);
    } else if constexpr (NamedEnum<T>) {
        const std::string_view name = EnumName(value);
        if (name.empty())
            throw SaveFormatError(
                path, "value " + std::to_string(static_cast<long long>(value)) + " has no name");
        AppendSaveString(out_, name);
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendSaveString(out_, value);
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        if (value) {
            AppendSaveString(out_, *value);
        } else {
            out_ += "null";
        }
    } else if constexpr (IsVector<T>::value) {
        out_ += '[';
        std::size_t index = 0;
        for (const auto& item : value) {
            if (index > 0) out_ += ',';
            Write(item, save_detail::ItemPath(path, index++));
        }
        out_ += ']';
    } else if constexpr (std::is_same_v<T, ProgressTable>) {
        out_ += '{';
        bool first = true;
        for (const auto& [id, progress] : value.Entries()) {
            if (!first) out_ += ',';
            first = false;
            AppendSaveKey(out_, id);
            out_ += ':';
            AppendSaveString(out_, progress);
        }
        out_ += '}';
    } else if constexpr (SaveRecord<T>) {
        out_ += '{';
        bool first = true;
        T::Describe([&](std::string_view name, auto member) {
            if (!first) out_ += ',';
            first = false;
            // The name is written without escaping, so the names in Describe must not contain
            // quotes, backslashes or control characters.
            out_ += '"';
            out_ += name;
            out_ += "\":";
            Write(value.*member, save_detail::MemberPath(path, name));
        });
        out_ += '}';
    } else {
        static_assert(save_detail::kUnsupported<T>, "this type has no save form");
    }
}

// Goes through long long first, so that a number too large for the member is reported instead of
// wrapping: 3000000000 read into a 32-bit int fails.
template <class T>
T SaveReader::ReadInteger(const SaveJson& node, const std::string& path) const {
    Expect(node, SaveJson::Kind::Number, path);
    const std::optional<long long> value = NumberAsInteger(node);
    if (!value) Fail(node, path, "expected a whole number, found " + node.text);
    if (*value < static_cast<long long>(std::numeric_limits<T>::min()) ||
        *value > static_cast<long long>(std::numeric_limits<T>::max()))
        Fail(node, path, node.text + " is out of range");
    return static_cast<T>(*value);
}

template <class T>
T SaveReader::ReadFloating(const SaveJson& node, const std::string& path) const {
    Expect(node, SaveJson::Kind::Number, path);
    const std::optional<double> value = NumberAsDouble(node);
    if (!value) Fail(node, path, node.text + " is out of range");
    // A number such as 1e39 fits a double but not a float, and the cast below would then be
    // undefined. The negative limit is lowest(), because min() is the smallest positive normal
    // value.
    if constexpr (std::is_same_v<T, float>) {
        if (*value > std::numeric_limits<float>::max() ||
            *value < std::numeric_limits<float>::lowest())
            Fail(node, path, node.text + " is out of range");
    }
    return static_cast<T>(*value);
}

template <class T>
void SaveReader::Read(const SaveJson& node, T& out, const std::string& path) const {
    using Kind = SaveJson::Kind;
    using save_detail::IsVector;
    if constexpr (std::is_same_v<T, bool>) {
        Expect(node, Kind::Bool, path);
        out = node.boolean;
    } else if constexpr (std::is_integral_v<T>) {
        out = ReadInteger<T>(node, path);
    } else if constexpr (std::is_floating_point_v<T>) {
        out = ReadFloating<T>(node, path);
    } else if constexpr (NamedEnum<T>) {
        Expect(node, Kind::String, path);
        const std::optional<T> value = EnumFromName<T>(node.text);
        if (!value) Fail(node, path, "unknown value \"" + node.text + "\"");
        out = *value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        Expect(node, Kind::String, path);
        out = node.text;
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        // An explicit null clears the value, whereas a member missing from the text never gets
        // here and keeps its default.
        if (node.kind == Kind::Null) {
            out.reset();
            return;
        }
        Expect(node, Kind::String, path);
        out = node.text;
    } else if constexpr (IsVector<T>::value) {
        if (node.kind == Kind::Null) return;
        Expect(node, Kind::Array, path);
        // Built aside and moved in at the end, so an item that throws leaves `out` as it was.
        T items;
        items.reserve(node.items.size());
        for (std::size_t i = 0; i < node.items.size(); ++i) {
            // A fresh item each time: members missing from the text take the type's defaults, not
            // the values of an element `out` held at this index.
            typename T::value_type item{};
            Read(node.items[i], item, save_detail::ItemPath(path, i));
            items.push_back(std::move(item));
        }
        out = std::move(items);
    } else if constexpr (std::is_same_v<T, ProgressTable>) {
        if (node.kind == Kind::Null) return;
        Expect(node, Kind::Object, path);
        ProgressTable table;
        for (const auto& [id, progress] : node.members) {
            std::string text;
            // A null progress throws here, since a plain string has no null form.
            Read(progress, text, path + "[\"" + id + "\"]");
            // Set merges repeated ids: {"a":"1","b":"2","a":"3"} gives a = 3, then b = 2, so the
            // last text wins but the first position stays.
            table.Set(id, std::move(text));
        }
        out = std::move(table);
    } else if constexpr (SaveRecord<T>) {
        if (node.kind == Kind::Null) return;
        Expect(node, Kind::Object, path);
        // Members are looked up by name, so their order in the text does not matter. They are read
        // straight into `out`: if one throws, the members before it have already changed.
        T::Describe([&](std::string_view name, auto member) {
            if (const SaveJson* value = node.FindMember(name))
                Read(*value, out.*member, save_detail::MemberPath(path, name));
        });
    } else {
        static_assert(save_detail::kUnsupported<T>, "this type has no save form");
    }
}

}  // namespace veldgrim
