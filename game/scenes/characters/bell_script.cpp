/*
 * Use passes the bell and its sound to the hero and starts his push; the rest happens in two
 * animation events. MoveGuard sends the guard over and StartChain starts the fish container's
 * animator. Neither depends on the other, and both look their targets up by name at the moment
 * they run.
 */
#include "game/scenes/characters/bell_script.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/scenes/characters/guard_script.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"

namespace veldgrim {

void BellScript::Use() {
    UsableItem::Use();
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) {
        // Set before the trigger is fired, so the push already finds its item and sound.
        usage->ItemToUse.Reset(&Object());
        usage->SoundToPlay.Reset(GetWorld().Find(kSound));
    }
    FireHeroTrigger("PushMed");
}

void BellScript::MoveGuard() {
    vg::SceneObject* guard = GetWorld().Find(kGuard);
    // A missing guard and a guard without the script both end up as null and share one warning.
    GuardScript* script = guard ? guard->GetComponent<GuardScript>() : nullptr;
    if (!script) {
        vg::log::Warning(Object().Path() + ": no \"Guard\" with a GuardScript to call");
        return;
    }
    // With no MyGoTo set, the guard is sent to the bell itself.
    script->GoToBell(MyGoTo ? MyGoTo.Get() : &Object());
}

void BellScript::StartChain() {
    if (vg::SceneObject* fish = GetWorld().Find("ScaryFishContainer"))
        if (auto* animator = fish->GetComponent<vg::Animator>()) animator->SetTrigger("Start");
}

VG_COMPONENT(BellScript, UsableItem) {
    t.Field("MyGoTo", &BellScript::MyGoTo);
    t.Method("Use", &BellScript::Use);
    t.Method("MoveGuard", &BellScript::MoveGuard);
    t.Method("StartChain", &BellScript::StartChain);
}

}  // namespace veldgrim
