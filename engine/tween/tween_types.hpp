#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <variant>

#include <glm/glm.hpp>

namespace vg {

// Which clock advances a tween. Manual tweens move only when stepped by hand, so a caller can
// keep them going while the game is paused or drive them from its own clock.
enum class UpdateMode { Scaled, Unscaled, Manual };

// Restart jumps back to the start at each loop; Yoyo plays every other loop backwards;
// Incremental shifts each loop on by the distance covered so far.
enum class LoopType { Restart, Yoyo, Incremental };

inline constexpr int kInfiniteLoops = -1;

using TweenCallback = std::function<void()>;
using AliveCheck = std::function<bool()>;

// A tween may be tagged with a number or a name, so a group of them can be found again.
using TweenId = std::variant<std::monostate, int, std::string>;

// The values a getter/setter tween can animate: a number, a point, a position, a colour.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, glm::vec2> ||
    std::same_as<T, glm::vec3> || std::same_as<T, glm::vec4>;

// Written so that t = 0 and t = 1 give a and b exactly, not a value one rounding step away.
template <TweenValue T>
T LerpExact(const T& a, const T& b, float t) {
    return a * (1.0f - t) + b * t;
}

}  // namespace vg
