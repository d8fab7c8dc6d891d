#pragma once
// The value an animation curve writes into a property at one moment.
#include <string>
#include <variant>

#include <glm/glm.hpp>

namespace vg {

// Float and Color blend across cross-fades and layers; Bool and Text switch.
enum class AnimValueKind { Float, Bool, Text, Color };

using AnimValue = std::variant<float, bool, std::string, glm::vec4>;

const char* AnimValueKindName(AnimValueKind kind);
inline bool IsBlendable(AnimValueKind kind) {
    return kind == AnimValueKind::Float || kind == AnimValueKind::Color;
}

// Blendable values as a vec4 (a float in x) so one weighted sum serves both kinds.
glm::vec4 ToBlendVector(const AnimValue& value);
AnimValue FromBlendVector(AnimValueKind kind, const glm::vec4& v);

}  // namespace vg
