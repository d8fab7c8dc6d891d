#pragma once
// The game's own diagnostic facade. It writes nothing in this build: messages the game must show
// go to the engine log (vg::log) directly.
#include <string_view>

namespace vg {
class SceneObject;
}

namespace veldgrim::Log {

inline void Print(std::string_view) {}
inline void Print(std::string_view, const vg::SceneObject*) {}
inline void PrintWarning(std::string_view) {}
inline void PrintWarning(std::string_view, const vg::SceneObject*) {}
inline void PrintError(std::string_view) {}
inline void PrintError(std::string_view, const vg::SceneObject*) {}

}  // namespace veldgrim::Log
