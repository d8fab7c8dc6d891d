/*
 * Prepares the hero's use component and then starts his animation; the sword becomes clickable
 * only later, when the animation calls Maskfallen.
 */
#include "game/scenes/characters/masked_man.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"

namespace veldgrim {

void MaskedMan::Use() {
    UsableItem::Use();
    // Assigned before the trigger so that the animation finds its object already in place.
    if (ChlopekUseItemWithAnimation* usage = HeroUsage())
        usage->ItemToUse.Reset(GetWorld().Find("MaskedManMask"));
    // An empty animtype fires no trigger.
    if (!animtype.empty()) FireHeroTrigger(animtype);
}

void MaskedMan::Maskfallen() {
    ActivateClickableObject("MaskedManSword");
    AudioController::MakeRandomSound("MaskSound", "MaskSounds");
}

VG_COMPONENT(MaskedMan, UsableItem) {
    t.Field("animtype", &MaskedMan::animtype);
    t.Method("Use", &MaskedMan::Use);
    t.Method("Maskfallen", &MaskedMan::Maskfallen);
}

}  // namespace veldgrim
