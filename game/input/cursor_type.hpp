#pragma once
// The game's cursor pictures and how one is described in scene data.
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/fields.hpp"

namespace veldgrim {

enum class CursorType : std::int32_t {
    None = 0,
    Default = 1,
    Action = 2,
    PickUpActive = 3,
    PickUpInactive = 4,
    CombineActive = 5,
    CombineInactive = 6,
};

// Drawn by the system (hardware) or by the game itself (software).
enum class CursorMode : std::int32_t { Auto = 0, ForceSoftware = 1 };

// How the system cursor is held: free, locked in place, or kept inside the window.
enum class CursorLockMode : std::int32_t { None = 0, Locked = 1, Confined = 2 };

struct CustomCursor {
    std::string Name;
    CursorType Type = CursorType::None;
    // A sprite name under data/sprites.
    std::string Texture;
    // The picture's point that touches what is pointed at, in the picture's pixels.
    glm::vec2 Hotspot{0.0f};
    veldgrim::CursorMode CursorMode = veldgrim::CursorMode::Auto;
};

}  // namespace veldgrim

VG_ENUM_NAMES(veldgrim::CursorType, "None", "Default", "Action", "PickUpActive", "PickUpInactive",
              "CombineActive", "CombineInactive");
VG_ENUM_NAMES(veldgrim::CursorMode, "Auto", "ForceSoftware");
VG_ENUM_NAMES(veldgrim::CursorLockMode, "None", "Locked", "Confined");
