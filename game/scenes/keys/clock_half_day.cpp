/*
 * Shows one of two pictures by the half of the day that a clock value falls in, read every frame
 * from the scene logic.
 */
#include "game/scenes/keys/clock_half_day.hpp"

#include "engine/core/fields.hpp"
#include "game/scenes/keys/klucze_scene_logic.hpp"

namespace veldgrim {

void ClockHalfDay::Update() {
    const KluczeSceneLogic* logic = Logic.Get();
    if (!logic) return;
    const bool afternoon =
        IsAfternoon(ShowsTarget ? logic->FinalClockValue : logic->CurrentClockValue());
    // Switches only on a mismatch: at 18 a lit sun goes off and a dark moon comes on, and later
    // frames change nothing.
    if (Sun && Sun->ActiveSelf() == afternoon) Sun->SetActive(!afternoon);
    if (Moon && Moon->ActiveSelf() != afternoon) Moon->SetActive(afternoon);
}

VG_COMPONENT(ClockHalfDay, vg::Component) {
    t.Field("Logic", &ClockHalfDay::Logic);
    t.Field("ShowsTarget", &ClockHalfDay::ShowsTarget);
    t.Field("Sun", &ClockHalfDay::Sun);
    t.Field("Moon", &ClockHalfDay::Moon);
}

}  // namespace veldgrim
