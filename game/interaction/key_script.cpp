/*
 * Runs the base use, then names this key as the item to use and take and sets the pickup sound,
 * before triggering the hero's low pick animation.
 */
#include "game/interaction/key_script.hpp"

#include "engine/core/fields.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"

namespace veldgrim {

void KeyScript::Use() {
    UsableItem::Use();
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) {
        usage->ItemToUse.Reset(&Object());
        usage->ItemToTake.Reset(&Object());
        usage->SoundToPlay.Reset(SceneObjectNamed(kPickUpSound));
    }
    FireHeroTrigger("PickLow");
}

VG_COMPONENT(KeyScript, UsableItem) { t.Method("Use", &KeyScript::Use); }

}  // namespace veldgrim
