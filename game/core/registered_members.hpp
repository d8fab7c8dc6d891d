#pragma once
// Registers members listed by a Describe-style function as engine fields under the same names:
//
//   VG_RECORD(LocalSettings) { LocalSettings::Describe(veldgrim::AsFields(t)); }
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/fields.hpp"

// The engine's optional-value traits and its record traits both match std::optional (a default-
// constructible class), which makes the choice ambiguous; marking the one optional the saves use
// as having traits of its own leaves the optional-value traits alone.
template <>
struct vg::HasOwnFieldTraits<std::optional<std::string>> : std::true_type {};

namespace veldgrim {

template <class T>
auto AsFields(vg::TypeBuilder<T>& t) {
    return [&t](std::string_view name, auto member) { t.Field(std::string(name), member); };
}

}  // namespace veldgrim
