/*
 * Start fills a table of key names and time scales, and Update polls that table each frame and
 * hands the scale of a pressed key to the world. The table is an ordered list searched linearly
 * through ValueOf, which also guards it against duplicate keys.
 */
#include "game/debug/time_scale_controller.hpp"

#include <algorithm>

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"

namespace veldgrim {

void TimeScaleController::AssignTimeScaleValueToKey(float timeScale, const std::string& keyCode) {
    if (!_LocalDictionary) _LocalDictionary.emplace();
    if (ValueOf(keyCode)) {
        vg::log::Warning("There is already value with given key!");
        return;
    }
    _LocalDictionary->emplace_back(keyCode, timeScale);
}

std::optional<float> TimeScaleController::ValueOf(const std::string& keyCode) const {
    if (!_LocalDictionary) return std::nullopt;
    const auto it = std::find_if(_LocalDictionary->begin(), _LocalDictionary->end(),
                                 [&](const auto& entry) { return entry.first == keyCode; });
    return it == _LocalDictionary->end() ? std::nullopt : std::optional<float>(it->second);
}

void TimeScaleController::Start() {
    AssignTimeScaleValueToKey(1, "F1");
    AssignTimeScaleValueToKey(2, "F2");
    AssignTimeScaleValueToKey(4, "F3");
    AssignTimeScaleValueToKey(8, "F4");
    AssignTimeScaleValueToKey(16, "F5");
}

void TimeScaleController::Update() {
    vg::World& world = GetWorld();
    // Tested on each update, before any key is read. The return matters: after Destroy, this call
    // must not go on to change the time scale.
    if (!world.App().IsDevelopmentBuild()) {
        world.Destroy(*this);
        return;
    }
    if (!_LocalDictionary) return;
    // There is no break, so with several mapped keys pressed in one frame the last mapped wins: F1
    // and F5 together leave 16.
    for (const auto& [key, scale] : *_LocalDictionary)
        if (world.GetInput().KeyPressed(key)) world.SetTimeScale(scale);
}

}  // namespace veldgrim

using veldgrim::TimeScaleController;

VG_COMPONENT(TimeScaleController, vg::Component) { t.Method("Init", &TimeScaleController::Init); }
