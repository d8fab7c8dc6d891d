/*
 * Use either shows the hero at a loss or starts a run that Update carries on with two timers.
 * Check counts up to DelayOfPlay and switches the organ's "Play" flag on, then CheckTwo counts up
 * to PlayTime and switches it off. The sound object is activated at once, before the first timer
 * runs out.
 */
#include "game/puzzles/trumpet/trumpet_playable_script.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/interaction/pickups/basic_pickup_item_script.hpp"
#include "game/puzzles/skulls/skull_slots_container.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"

namespace veldgrim {

void TrumpetPlayableScript::Start() {
    // The search by name is a fallback for a reference the data left unset.
    if (!OrganSound) OrganSound.Reset(GetWorld().Find(kOrganSoundObject));
}

bool TrumpetPlayableScript::Ready() const {
    // An empty list counts as filled, so the tuner alone then decides. An unset entry counts as
    // not used, and without a tuner the result is false.
    const bool filled = std::all_of(
        RequiredItems.begin(), RequiredItems.end(),
        [](const vg::Ref<BasicPickupItemScript>& space) { return space && space->WasUsed; });
    const SkullSlotsContainer* tuner = SkullTuner.Get();
    return filled && tuner && tuner->Tuned;
}

void TrumpetPlayableScript::Use() {
    UsableItem::Use();
    if (!Ready()) {
        FireHeroTrigger("WhatToDo");
        return;
    }
    EverythingPrepared = true;
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) {
        // Item and sound are set before "PickLow" is fired, so they are in place when the
        // animation starts.
        usage->ItemToUse.Reset(SceneObjectNamed(kShacklesObject));
        usage->SoundToPlay.Reset(SceneObjectNamed(kStartSound));
    }
    if (vg::SceneObject* sound = OrganSound.Get()) sound->SetActive(true);
    FireHeroTrigger("PickLow");
    Check = true;
    Timer = 0;
}

void TrumpetPlayableScript::Update() {
    const float dt = GetWorld().GetTime().deltaTime;
    if (Check) {
        // With the default delay of 2 and frames of 0.5, the sums are 0.5, 1, 1.5 and 2, so the
        // organ starts on the fourth update.
        Timer += dt;
        if (Timer >= DelayOfPlay) {
            Check = false;
            if (vg::Animator* organ = OrganPlay.Get()) organ->SetBool("Play", true);
            CheckTwo = true;
            SecondTimer = 0;
        }
    }
    // Not an else branch: the frame that starts the organ already counts towards PlayTime.
    if (CheckTwo) {
        SecondTimer += dt;
        if (SecondTimer >= PlayTime) {
            CheckTwo = false;
            if (vg::Animator* organ = OrganPlay.Get()) organ->SetBool("Play", false);
        }
    }
}

VG_COMPONENT(TrumpetPlayableScript, UsableItem) {
    using T = TrumpetPlayableScript;
    t.Field("RequiredItems", &T::RequiredItems);
    t.Field("SkullTuner", &T::SkullTuner);
    t.Field("Check", &T::Check);
    t.Field("CheckTwo", &T::CheckTwo);
    t.Field("SecondTimer", &T::SecondTimer);
    t.Field("PlayTime", &T::PlayTime);
    t.Field("OrganPlay", &T::OrganPlay);
    t.Field("EverythingPrepared", &T::EverythingPrepared);
    t.Field("OrganSound", &T::OrganSound);
    t.Field("Timer", &T::Timer);
    t.Field("DelayOfPlay", &T::DelayOfPlay);
    t.Method("Use", &T::Use);
}

}  // namespace veldgrim
