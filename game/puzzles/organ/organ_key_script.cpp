/*
 * Links a key to the hero's animation, the key's pictures and the organ's melody check. Use only
 * starts the hero's animation; the visible press, the sound and the release come later through the
 * animation events KeyPressed, TriggerThePipe and KeyGoUp. CanSound decides whether a press
 * reaches the organ at all.
 */
#include "game/puzzles/organ/organ_key_script.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/interaction/pickups/basic_pickup_item_script.hpp"
#include "game/puzzles/organ/particle_effect.hpp"
#include "game/puzzles/organ/pipe_organ_controller.hpp"
#include "game/puzzles/scene_sound.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"

namespace veldgrim {

void OrganKeyScript::Start() {
    _Controller.Reset(PipeOrganController::Find(GetWorld()));
    // Ordinary keys are done here; the animator is set up only for a tracker key.
    if (!Tracker) return;
    if (auto* animator = GetComponent<vg::Animator>()) {
        animator->SetBool("IsTracker", true);
        animator->SetTrigger("EnterNoTune");
    }
}

void OrganKeyScript::Use() {
    UsableItem::Use();
    // The key is stored as the hero's item before the trigger fires, so the animation starts with
    // its target already set.
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) usage->ItemToUse.Reset(&Object());
    FireHeroTrigger(AnimType);
}

// A key that must be filled but has no fill space assigned stays mute.
bool OrganKeyScript::CanSound() const {
    if (!HasToBeFilled) return true;
    const BasicPickupItemScript* fill = MyFillSpace.Get();
    return fill && fill->WasUsed;
}

// A missing picture leaves the current one in place instead of blanking the key.
void OrganKeyScript::ShowKey(const vg::SpritePtr& sprite) {
    if (auto* renderer = GetComponent<vg::SpriteRenderer>(); renderer && sprite)
        renderer->Sprite = sprite;
}

void OrganKeyScript::KeyPressed() {
    ShowKey(Key2);
    const BasicPickupItemScript* fill = MyFillSpace.Get();
    // Not the same test as CanSound: a key without a fill space raises dust even if HasToBeFilled
    // is set.
    if (!fill || fill->WasUsed)
        if (ParticleEffect* dust = Dust.Get()) dust->Play();
}

void OrganKeyScript::KeyGoUp() { ShowKey(Key1); }

void OrganKeyScript::TriggerThePipe() {
    // A muted key returns before the controller is told, so it neither counts as a wrong note nor
    // restarts the pause timer.
    if (!CanSound()) {
        PlaySceneSound(GetWorld(), MutedSound);
        return;
    }
    TuningForkWobble();
    // An empty NoteSound only skips the sound; the press still counts towards the melody.
    if (!NoteSound.empty()) PlaySceneSound(GetWorld(), NoteSound);
    if (PipeOrganController* organ = _Controller.Get()) organ->KeyPressed(*this);
}

void OrganKeyScript::TuningForkWobble() {
    if (vg::Animator* pipe = Pipe.Get()) pipe->SetTrigger(kWobble);
}

struct OrganKeyScriptDescription {
    static void Describe(vg::TypeBuilder<OrganKeyScript>& t) {
        using K = OrganKeyScript;
        t.Field("Pipe", &K::Pipe);
        t.Field("AnimType", &K::AnimType);
        t.Field("Key1", &K::Key1);
        t.Field("Key2", &K::Key2);
        t.Field("HasToBeFilled", &K::HasToBeFilled);
        t.Field("MyFillSpace", &K::MyFillSpace);
        t.Field("Tracker", &K::Tracker);
        t.Field("Dust", &K::Dust);
        t.Field("NoteSound", &K::NoteSound);
        t.Field("MutedSound", &K::MutedSound);
        t.Field("_Controller", &K::_Controller);
        t.Method("Use", &K::Use);
        t.Method("KeyPressed", &K::KeyPressed);
        t.Method("KeyGoUp", &K::KeyGoUp);
        t.Method("TriggerThePipe", &K::TriggerThePipe);
        t.Method("TuningForkWobble", &K::TuningForkWobble);
    }
};
VG_COMPONENT(OrganKeyScript, UsableItem) { OrganKeyScriptDescription::Describe(t); }

}  // namespace veldgrim
