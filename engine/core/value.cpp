/*
 * Turns message arguments and their kinds into text. ArgKindName maps an enumerator to a fixed
 * word, and DescribeValue visits the variant with one overload per alternative, so an alternative
 * without a matching overload may fail to compile or convert silently.
 */
#include "engine/core/value.hpp"

#include "engine/core/component.hpp"
#include "engine/core/scene_object.hpp"

namespace vg {

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "none";
        case ArgKind::Bool:
            return "bool";
        case ArgKind::Int:
            return "int";
        case ArgKind::Float:
            return "float";
        case ArgKind::String:
            return "string";
        case ArgKind::Object:
            return "object";
        case ArgKind::Component:
            return "component";
    }
    // Reached only by a number outside the enumerators, for instance from a cast.
    return "?";
}

std::string DescribeValue(const Value& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "none"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        // std::to_string prints six decimals, so 0.5 reads "0.500000".
        std::string operator()(float f) const { return std::to_string(f); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        // Names the object, so a non-null pointer must refer to a living one.
        std::string operator()(SceneObject* o) const {
            return o ? "object '" + o->Name() + "'" : "null object";
        }
        std::string operator()(Component* c) const {
            return c ? "component on '" + c->Name() + "'" : "null component";
        }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace vg
