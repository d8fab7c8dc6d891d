#pragma once
// The one way saved records become text and back. Both directions fail whole: they throw
// SaveFormatError (naming the member path and, when reading, the place in the text) and never
// hand out a partly written text or a partly read record.
#include <optional>
#include <string>
#include <string_view>

#include "game/core/save_serializer.hpp"

namespace veldgrim {

class StringSerializationAPI {
  public:
    // The value as compact JSON: no whitespace, members in Describe order.
    template <class T>
    static std::string Serialize(const T& value) {
        SaveWriter writer;
        writer.Write(value, std::string(T::kSaveName));
        return writer.Take();
    }

    // A new value read from `text`, starting from the type's defaults; none when the text is the
    // JSON null.
    template <class T>
    static std::optional<T> Deserialize(std::string_view text) {
        const SaveJson root = ParseSaveJson(text);
        if (root.kind == SaveJson::Kind::Null) return std::nullopt;
        T value{};
        SaveReader(text).Read(root, value, std::string(T::kSaveName));
        return value;
    }
};

}  // namespace veldgrim
