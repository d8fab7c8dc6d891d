/*
 * Answers two animation events of the contraption: one plays a sound, the other fires the rat's
 * attack and switches on the broom's collider.
 */
#include "game/scenes/characters/witch_contraption_script.hpp"

#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/scenes/characters/named_triggers.hpp"

namespace veldgrim {

void WitchContraptionScript::OutOfWater() { AudioController::MakeSound(kSound); }

void WitchContraptionScript::WtchreadyToEat() {
    FireOnNamed(GetWorld(), "Rat", "Attack");
    // The broom's collider is expected to start disabled in the scene; otherwise this event
    // changes nothing.
    if (vg::Collider2D* broom = Broom.Get()) broom->SetEnabled(true);
}

VG_COMPONENT(WitchContraptionScript, vg::Component) {
    t.Field("Broom", &WitchContraptionScript::Broom);
    t.Method("OutOfWater", &WitchContraptionScript::OutOfWater);
    t.Method("WtchreadyToEat", &WitchContraptionScript::WtchreadyToEat);
}

}  // namespace veldgrim
