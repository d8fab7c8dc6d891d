/*
 * Adds up frame time and destroys its own object once the sum reaches SecondsToKillMyself. At the
 * default of 5 and a steady 0.5 s a frame, that is the tenth update.
 */
#include "game/scenes/characters/suicider.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"

namespace veldgrim {

void Suicider::Update() {
    _Timer += GetWorld().GetTime().deltaTime;
    if (_Timer >= SecondsToKillMyself) GetWorld().Destroy(Object());
}

struct SuiciderDescription {
    static void Describe(vg::TypeBuilder<Suicider>& t) {
        t.Field("SecondsToKillMyself", &Suicider::SecondsToKillMyself);
        t.Field("_Timer", &Suicider::_Timer);
    }
};

VG_COMPONENT(Suicider, vg::Component) { SuiciderDescription::Describe(t); }

}  // namespace veldgrim
