/*
 * Two independent animation events: one triggers the tail by its object name, the other stops the
 * player from steering the hero.
 */
#include "game/scenes/characters/free_bird.hpp"

#include "engine/core/fields.hpp"
#include "game/scenes/characters/named_triggers.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

void FreeBird::BirdToFreedom() { FireOnNamed(GetWorld(), "BirdTail", "Free"); }

void FreeBird::Stop() {
    // The input stays off afterwards; this class does not turn it back on.
    if (PlayerCharacter* hero = PlayerCharacter::Find(GetWorld()))
        if (PathMover* mover = hero->PathMover()) mover->DisableInput = true;
}

VG_COMPONENT(FreeBird, vg::Component) {
    t.Method("BirdToFreedom", &FreeBird::BirdToFreedom);
    t.Method("Stop", &FreeBird::Stop);
}

}  // namespace veldgrim
