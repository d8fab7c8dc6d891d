/*
 * Applies one item usage of the hero when animation events call in. The Ref fields hold what the
 * usage should change; AnimatedUsage carries them out, empties those it used except ItemToUse, and
 * then tells its listeners the current clip name. The hold and put events go to the PathMover
 * first, then to the WalkingLinks callbacks, and end with a sound. The description at the end ties
 * fields and event methods to their string names.
 */
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/hero/sound_fx.hpp"
#include "game/walking/path_mover.hpp"
#include "game/walking/walking_links.hpp"

namespace veldgrim {

// A mover among the parents wins over the one of the world's hero; with neither the result is
// null, which callers must check.
PathMover* ChlopekUseItemWithAnimation::Mover() const {
    if (auto* mover = GetComponentInParent<PathMover>(true)) return mover;
    if (auto* hero = PlayerCharacter::Find(GetWorld())) return hero->PathMover();
    return nullptr;
}

void ChlopekUseItemWithAnimation::AnimatedUsage() {
    if (ItemToUse)
        if (auto* animator = ItemToUse->GetComponent<vg::Animator>()) animator->SetTrigger("Used");
    if (vg::SceneObject* take = ItemToTake.Get()) {
        // The taken item fills an empty ItemToDestroy, so the loop below hides it. When
        // ItemToDestroy already names another object, that one is hidden in its place.
        if (!ItemToDestroy) ItemToDestroy.Reset(take);
        if (auto& add = WalkingLinks::Of(GetWorld()).AddInventoryItem) add(take->Name());
        ItemToTake.Reset();
    }
    for (vg::Ref<vg::SceneObject>* hide : {&ItemToDestroy, &ItemToDestroyIndependent}) {
        if (*hide) (*hide)->SetActive(false);
        hide->Reset();
    }
    if (SoundToPlay) {
        if (SoundFXOn())
            if (auto* source = SoundToPlay->GetComponent<vg::AudioSource>()) source->Play();
        // Emptied even with effects switched off, so a skipped sound does not turn up in a later
        // usage.
        SoundToPlay.Reset();
    }
    if (ObjectToActivate) {
        ObjectToActivate->SetActive(true);
        ObjectToActivate.Reset();
    }
    vg::Animator* heroAnimator = GetComponent<vg::Animator>();
    if (!heroAnimator)
        if (auto* hero = PlayerCharacter::Find(GetWorld())) heroAnimator = hero->Animator();
    // Raised last, when the fields above are already emptied, so a listener can fill them for the
    // next usage. Without an animator the clip name is empty.
    AnimatedUsageEv.Invoke(Object(), heroAnimator ? heroAnimator->CurrentClipName(0) : "");
}

void ChlopekUseItemWithAnimation::PlayHoldableSound() {
    // The index is text, so an index of "2" asks for "HoldableSounds2".
    if (auto& play = WalkingLinks::Of(GetWorld()).PlayRandomSound)
        play("HoldableSounds" + HoldableSoundIndex);
}

void ChlopekUseItemWithAnimation::OnHoldItemAnim() {
    // The mover handles the item before the callback runs, so the callback sees the result of the
    // attachment.
    if (auto* mover = Mover()) mover->OnHoldItemAnim();
    if (auto& attached = WalkingLinks::Of(GetWorld()).HeldItemAttached) attached();
    PlayHoldableSound();
}

void ChlopekUseItemWithAnimation::OnPutItemAnim() {
    if (auto* mover = Mover()) mover->OnPutItemAnim();
    if (auto& detached = WalkingLinks::Of(GetWorld()).HeldItemDetached) detached();
    PlayHoldableSound();
}

void ChlopekUseItemWithAnimation::EventSetterOne() {
    _EventToSetObject = ItemToUse;
    // Ladders that switch their sprite arrive with the ladder puzzle; they answer this message.
    if (_EventToSetObject)
        _EventToSetObject->SendMessage("SwitchSprite", {}, vg::MessageOptions::DontRequireReceiver);
}

void ChlopekUseItemWithAnimation::DeactivateAnObject(const std::string& name) {
    if (vg::SceneObject* target = GetWorld().Find(name)) target->SetActive(false);
}

struct ChlopekUseItemWithAnimationDescription {
    static void Describe(vg::TypeBuilder<ChlopekUseItemWithAnimation>& t) {
        using C = ChlopekUseItemWithAnimation;
        t.Field("AnimatedUsageEv", &C::AnimatedUsageEv);
        t.Field("ItemToUse", &C::ItemToUse);
        t.Field("ItemToTake", &C::ItemToTake);
        t.Field("ItemToDestroy", &C::ItemToDestroy);
        t.Field("ItemToDestroyIndependent", &C::ItemToDestroyIndependent);
        t.Field("SoundToPlay", &C::SoundToPlay);
        t.Field("ObjectToActivate", &C::ObjectToActivate);
        t.Field("HoldableSoundIndex", &C::HoldableSoundIndex);
        t.Field("SpecialTrigger", &C::SpecialTrigger);
        t.Field("_EventToSetObject", &C::_EventToSetObject);
        t.Method("AnimatedUsage", &C::AnimatedUsage);
        t.Method("OnHoldItemAnim", &C::OnHoldItemAnim);
        t.Method("OnPutItemAnim", &C::OnPutItemAnim);
        t.Method("EventSetterOne", &C::EventSetterOne);
        t.Method("DeactivateAnObject", &C::DeactivateAnObject);
    }
};

// The registered name keeps the letter the C++ name cannot hold.
[[maybe_unused]] static const bool kUseItemRegistered =
    vg::RegisterType<ChlopekUseItemWithAnimation, vg::Component>(
        "ChłopekUseItemWithAnimation", vg::TypeCategory::Component,
        &ChlopekUseItemWithAnimationDescription::Describe);

}  // namespace veldgrim
