/*
 * Gives value kinds readable names and converts values to and from the vector form used for
 * blending.
 */
#include "engine/anim/anim_value.hpp"

namespace vg {

const char* AnimValueKindName(AnimValueKind kind) {
    switch (kind) {
        case AnimValueKind::Float:
            return "float";
        case AnimValueKind::Bool:
            return "bool";
        case AnimValueKind::Text:
            return "name";
        case AnimValueKind::Color:
            return "colour";
    }
    return "?";
}

glm::vec4 ToBlendVector(const AnimValue& value) {
    if (const auto* f = std::get_if<float>(&value)) return {*f, 0, 0, 0};
    if (const auto* c = std::get_if<glm::vec4>(&value)) return *c;
    // Bool and Text have no blend form and become zero.
    return glm::vec4(0);
}

// Every kind but Float gets the whole vector back as a colour.
AnimValue FromBlendVector(AnimValueKind kind, const glm::vec4& v) {
    if (kind == AnimValueKind::Float) return v.x;
    return v;
}

}  // namespace vg
