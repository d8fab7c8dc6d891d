/*
 * Each frame copies the wheel's remaining turns onto a row of lamps, lighting them from the first
 * one up.
 */
#include "game/scenes/coffin_hall/wheel_turn_lamps.hpp"

#include "engine/core/fields.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/puzzles/wheel_lift/draw_bridge_wheel.hpp"

namespace veldgrim {

void WheelTurnLamps::Update() {
    const DrawBridgeWheel* wheel = Wheel.Get();
    // A missing or locked wheel counts as zero; with 2 turns left, lamps 0 and 1 are lit.
    const int left = wheel && !wheel->Locked() ? wheel->ChargeLeft() : 0;
    for (size_t i = 0; i < Lamps.size(); ++i)
        if (vg::SpriteRenderer* lamp = Lamps[i].Get()) lamp->SetEnabled(static_cast<int>(i) < left);
}

VG_COMPONENT(WheelTurnLamps, vg::Component) {
    t.Field("Wheel", &WheelTurnLamps::Wheel);
    t.Field("Lamps", &WheelTurnLamps::Lamps);
}

}  // namespace veldgrim
