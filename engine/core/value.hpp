#pragma once
// The argument of a message, an animation event or a widget binding.
#include <string>
#include <variant>

namespace vg {

class SceneObject;
class Component;

using Value = std::variant<std::monostate, bool, int, float, std::string, SceneObject*, Component*>;

enum class ArgKind { None, Bool, Int, Float, String, Object, Component };

const char* ArgKindName(ArgKind kind);
std::string DescribeValue(const Value& value);

}  // namespace vg
