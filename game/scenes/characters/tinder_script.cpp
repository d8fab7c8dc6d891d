/*
 * Offers the tinder while the guard's state is anything but Guarding. A use first prepares the
 * hero's usage component, then starts his animation and last opens the chest lids.
 */
#include "game/scenes/characters/tinder_script.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/scenes/characters/guard_script.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"

namespace veldgrim {

// With no guard set the tinder stays inactive.
bool TinderScript::IsActive() const {
    const GuardScript* guard = Guard.Get();
    return guard && guard->CurrentState != GuardScript::States::Guarding;
}

void TinderScript::Use() {
    UsableItem::Use();
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) {
        // Item and sound are set before the trigger goes out, so the animation finds them in
        // place.
        usage->ItemToTake.Reset(&Object());
        usage->SoundToPlay.Reset(GetWorld().Find(kSound));
    }
    FireHeroTrigger("PickLow");
    if (vg::SceneObject* lids = GetWorld().Find(kLids))
        if (auto* animator = lids->GetComponent<vg::Animator>()) animator->SetTrigger("OpenSesame");
}

VG_COMPONENT(TinderScript, UsableItem) {
    t.Field("Guard", &TinderScript::Guard);
    t.Method("Use", &TinderScript::Use);
}

}  // namespace veldgrim
