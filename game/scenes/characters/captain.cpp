/*
 * Runs the base use, loads the hero's use component with the sword handle and its sound, and then
 * fires the high reach.
 */
#include "game/scenes/characters/captain.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"

namespace veldgrim {

void Captain::Use() {
    UsableItem::Use();
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) {
        usage->ItemToTake.Reset(SceneObjectNamed("SwordHandle"));
        usage->SoundToPlay.Reset(GetWorld().Find(kSound));
    }
    // Fired last, so that the item and the sound are already set when the reach starts.
    FireHeroTrigger("PickHigh");
}

VG_COMPONENT(Captain, UsableItem) { t.Method("Use", &Captain::Use); }

}  // namespace veldgrim
