/*
 * Passes two animation events on to objects found by name. It keeps no state, so each event fires
 * afresh, and the landing asks for the rat's sound without checking that a rat was found.
 */
#include "game/scenes/characters/bird_spits.hpp"

#include "engine/core/fields.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/scenes/characters/named_triggers.hpp"

namespace veldgrim {

void BirdSpits::Spit() { FireOnNamed(GetWorld(), "Spit", "Spit"); }

void BirdSpits::SpitOnGround() {
    FireOnNamed(GetWorld(), "Rat", "Move");
    AudioController::MakeSound(kRatSound);
}

VG_COMPONENT(BirdSpits, vg::Component) {
    t.Method("Spit", &BirdSpits::Spit);
    t.Method("SpitOnGround", &BirdSpits::SpitOnGround);
}

}  // namespace veldgrim
