#pragma once
// Names of the saved enumerations. Saves store enumeration values by name, so a name is part of
// the save format: renaming one breaks every existing save.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vg {
template <class E>
struct EnumNames;
}  // namespace vg

namespace veldgrim {

// Specialised per enumeration: `static constexpr std::array<std::string_view, N> kNames`, indexed
// by the underlying value (the values run from 0 without gaps).
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::kNames;
};

// The value's name, or an empty view for a value outside the enumeration.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    const auto& names = EnumNames<E>::kNames;
    return index < names.size() ? names[index] : std::string_view();
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    const auto& names = EnumNames<E>::kNames;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

}  // namespace veldgrim

// Gives the engine (scene data, templates, the state dump) the same names as the saves, from the
// one list above. Use at global scope, after the EnumNames specialisation of `E`.
#define VELDGRIM_ENGINE_ENUM_NAMES(E)                                                             \
    template <>                                                                                   \
    struct vg::EnumNames<E> {                                                                     \
        static constexpr bool defined = true;                                                     \
        static const std::vector<std::string>& Names() {                                          \
            static const std::vector<std::string> names(::veldgrim::EnumNames<E>::kNames.begin(), \
                                                        ::veldgrim::EnumNames<E>::kNames.end());  \
            return names;                                                                         \
        }                                                                                         \
    }
