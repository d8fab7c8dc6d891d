#pragma once
// What the pointer input remembers between frames about the widget under the pointer.
#include <cstdint>

#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class SceneObject;
}  // namespace vg

namespace veldgrim {

enum class HoverState : std::int32_t { None = 0, Hover = 1 };

struct InputData {
    // Every dispatch writes a line to the engine log.
    bool LogsEnabled = false;
    // The widget under the pointer at the last after-frame pass that found the pointer over one.
    vg::Ref<vg::SceneObject> HotGameObject;
    // The pointer is over a widget (the dragged inventory icon does not count).
    bool OnGui = false;
    HoverState CurrentState = HoverState::None;
};

}  // namespace veldgrim

VG_ENUM_NAMES(veldgrim::HoverState, "None", "Hover");
