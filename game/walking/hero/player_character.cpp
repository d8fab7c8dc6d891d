/*
 * Finds the hero's component hub in a world and registers the references it holds under their
 * member names.
 */
#include "game/walking/hero/player_character.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "game/walking/hero/chlopek_movement_enable.hpp"
#include "game/walking/hero/chlopek_sounds.hpp"
#include "game/walking/hero/chlopek_throw_stuff.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/hero/idle_anims_script.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

// Searches at each call and caches nothing, so a hero who has been replaced is not returned from
// an old pointer. Callers test for null.
PlayerCharacter* PlayerCharacter::Find(vg::World& world) {
    return world.FindObjectOfType<PlayerCharacter>();
}

// The references are private, so registering them needs the friendship that the class grants to
// this struct.
struct PlayerCharacterDescription {
    static void Describe(vg::TypeBuilder<PlayerCharacter>& t) {
        t.Field("_Animator", &PlayerCharacter::_Animator);
        t.Field("_Movement", &PlayerCharacter::_Movement);
        t.Field("_Sounds", &PlayerCharacter::_Sounds);
        t.Field("_Throw", &PlayerCharacter::_Throw);
        t.Field("_UseItemWithAnimation", &PlayerCharacter::_UseItemWithAnimation);
        t.Field("_IdleAnimations", &PlayerCharacter::_IdleAnimations);
        t.Field("_PathMover", &PlayerCharacter::_PathMover);
    }
};

VG_COMPONENT(PlayerCharacter, vg::Component) { PlayerCharacterDescription::Describe(t); }

}  // namespace veldgrim
