/*
 * Lets the hero cut the hanging cow down with the knife and hands the scene over to the walking
 * cow. Use either refuses with a gesture or spends the knife, points the hero's usage at the cow's
 * animator object and ends in FreeCow. The freed flag ties the parts together: it makes the item
 * inactive, stops FreeCow from running twice and starts the sound's fade in Update.
 */
#include "game/scenes/cow/the_cow_hanging_script.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/application.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/core/helpers/game_log.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/cow/cow_scene_objects.hpp"
#include "game/scenes/cow/cow_walks.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

bool TheCowHangingScript::IsActive() const {
    const Inventory* items = Inventory::Get();
    return !freed && items && items->HasItem(kKnife);
}

void TheCowHangingScript::Use() {
    if (ishanging || !bridgeready) {
        // Cutting now would drop the cow nowhere: the knife stays for later.
        FireHeroTrigger("WhatToDo");
        return;
    }
    if (Inventory* items = Inventory::Get()) items->RemoveItem(kKnife);
    if (ChlopekUseItemWithAnimation* usage = HeroUsage())
        usage->ItemToUse.Reset(GetWorld().Find(cow::kCowAnimator));
    if (vg::Collider2D* collider = CowCollider.Get()) collider->SetEnabled(true);
    FireHeroTrigger("PickMed");
    AudioController::MakeSound(kCutSound);
    FreeCow();
}

void TheCowHangingScript::FreeCow() {
    // Use calls this directly and it is also registered by name, so a repeated call must not send
    // the Freed trigger or wake the walking cow again.
    if (freed) return;
    freed = true;
    Log::Print("CowImpostor", &Object());
    if (CowWalks* cow = TheCow.Get()) {
        if (auto* mover = cow->GetComponent<PathMover>()) mover->SetEnabled(true);
        cow::SetTriggerArea(*cow, true);
        cow->BecomeExistent();
    }
    // The trigger area moves from the hanging cow to the walking one: its area went on above, this
    // one goes off here.
    cow::SetTriggerArea(*this, false);
    if (vg::Animator* body = cow::AnimatorNamed(GetWorld(), cow::kCowAnimator))
        body->SetTrigger("Freed");
}

vg::AudioSource* TheCowHangingScript::ContraptionSound() const {
    vg::SceneObject* object = GetWorld().Find(kContraptionSound);
    return object ? object->GetComponent<vg::AudioSource>() : nullptr;
}

void TheCowHangingScript::Update() {
    vg::AudioSource* sound = ContraptionSound();
    if (!sound) return;
    const float dt = GetWorld().GetTime().deltaTime;
    // The timer starts at zero, so the first frame that finds the sound picks a pitch at once;
    // after that a new one comes every 0.5 to 1.5 seconds.
    _PitchTimer -= dt;
    if (_PitchTimer <= 0.0f) {
        vg::Application& app = GetWorld().App();
        sound->Pitch = app.RandomRange(0.9f, 1.1f);
        _PitchTimer = app.RandomRange(0.5f, 1.5f);
    }
    if (freed && !done) {
        // At 0.5 per second a volume of 1 fades out in about two seconds. The clamp ends the fade
        // at exactly zero, which sets done and closes this branch.
        sound->Volume = std::max(0.0f, sound->Volume - kFadePerSecond * dt);
        done = sound->Volume <= 0.0f;
    }
}

struct TheCowHangingScriptDescription {
    static void Describe(vg::TypeBuilder<TheCowHangingScript>& t) {
        using H = TheCowHangingScript;
        t.Field("ishanging", &H::ishanging);
        t.Field("bridgeready", &H::bridgeready);
        t.Field("freed", &H::freed);
        t.Field("done", &H::done);
        t.Field("TheCow", &H::TheCow);
        t.Field("CowCollider", &H::CowCollider);
        t.Method("Use", &H::Use);
        t.Method("FreeCow", &H::FreeCow);
    }
};

VG_COMPONENT(TheCowHangingScript, UsableItem) { TheCowHangingScriptDescription::Describe(t); }

}  // namespace veldgrim
