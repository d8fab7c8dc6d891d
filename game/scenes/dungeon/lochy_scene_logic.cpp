/*
 * Runs the dungeon's number lock, the swap of the booze for the poison and the release of the
 * padlock. The lock goes from OnMiniGameOpenHandler, which shows the wheels, through
 * OnCipherSwitch, which checks them and slides the tongues, to OpenCrate, which takes the tongues
 * and opens the crate. The swap needs SetPoisonBottle first and then the hero's pick animation,
 * heard through a listener that Start adds and OnDestroy removes. Delayed callbacks hold the
 * controller by reference and test it before use.
 */
#include "game/scenes/dungeon/lochy_scene_logic.hpp"

#include <array>

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/tween/object_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/core/helpers/component_extensions.hpp"
#include "game/inventory/inventory.hpp"
#include "game/puzzles/locks/cypher_script.hpp"
#include "game/scenes/dungeon/crate_script.hpp"
#include "game/scenes/dungeon/space_for_poison.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/hero/player_character.hpp"

namespace veldgrim {
namespace {

void Show(const vg::Ref<vg::SceneObject>& object, bool shown) {
    if (vg::SceneObject* o = object.Get()) o->SetActive(shown);
}

void Show(const vg::Ref<CypherScript>& wheel, bool shown) {
    if (CypherScript* w = wheel.Get()) w->Object().SetActive(shown);
}

// Moves a tongue up to `y`: a widget by its anchored position, a scene object by its local one.
vg::TweenHandle SlideUp(vg::SceneObject& tongue, float y, float duration) {
    // The tween outlives this call, so both functions capture a reference and test it: a tongue
    // that goes away during the slide is no longer read or written.
    if (auto* rect = tongue.GetComponent<vg::RectTransform>()) {
        vg::Ref<vg::RectTransform> target(rect);
        return vg::Tweens::Of(tongue.GetWorld())
            .To([target] { return target ? target->AnchoredPosition.y : 0.0f; },
                [target](float v) {
                    if (target) target->AnchoredPosition.y = v;
                },
                y, duration)
            .SetTarget(&tongue);
    }
    return vg::Tweens::LocalMoveY(tongue, y, duration);
}

}  // namespace

void LochySceneLogic::Awake() { Instance.Reset(this); }

void LochySceneLogic::OnDestroy() {
    // The listener sits on the hero's component, not on this one, so it has to be taken off here.
    // If Start found no such component the reference is empty and the initial id of -1 is never
    // passed on.
    if (ChlopekUseItemWithAnimation* usage = _HeroUsage.Get())
        usage->AnimatedUsageEv.RemoveListener(_UsageListener);
    // Another controller may have put itself in Instance in its own Awake; only the one still
    // registered there clears it.
    if (Instance.Get() == this) Instance.Reset();
}

void LochySceneLogic::Start() {
    PlayerCharacter* hero = PlayerCharacter::Find(GetWorld());
    // An animator bound in the scene is kept; the hero's own only fills an empty reference.
    if (!ChlopekAnimator && hero) ChlopekAnimator.Reset(hero->Animator());
    // The hero comes with his template, so the scene data cannot bind his usage event to us.
    vg::SceneObject* heroObject = hero ? &hero->Object() : GetWorld().Find("Player");
    if (auto* usage = heroObject
                          ? heroObject->GetComponentInChildren<ChlopekUseItemWithAnimation>(true)
                          : nullptr) {
        _HeroUsage.Reset(usage);
        vg::Ref<LochySceneLogic> self(this);
        _UsageListener = usage->AnimatedUsageEv.AddListener([self](std::string clip) {
            if (self) self->ReplaceAlcoholBottle(clip);
        });
    }
}

void LochySceneLogic::OnMiniGameOpenHandler() {
    const Inventory* inventory = Inventory::Get();
    const int tongues = inventory ? inventory->GetItemsQuantity(kTongue) : 0;
    const std::array<const vg::Ref<vg::SceneObject>*, 3> tongue = {&Tongue_1, &Tongue_2, &Tongue_3};
    const std::array<const vg::Ref<CypherScript>*, 3> wheel = {&Cipher_1, &Cipher_2, &Cipher_3};
    // A fourth tongue is none of the lock's: it shows nothing at all.
    const int shown = tongues <= 3 ? tongues : 0;
    // Two tongues show pairs 0 and 1 and hide pair 2; four make shown zero and hide all three.
    // Each pass sets both states, so what an earlier opening left visible is corrected too.
    for (int i = 0; i < 3; ++i) {
        Show(*tongue[static_cast<size_t>(i)], i < shown);
        Show(*wheel[static_cast<size_t>(i)], i < shown);
    }
}

void LochySceneLogic::OnCipherSwitch() {
    // While the tongues slide DisableCipherInput is set, so another wheel event cannot start the
    // tweens over; after that _IsOpen blocks the check.
    if (_IsOpen || DisableCipherInput) return;
    const std::array<const CypherScript*, 3> wheels = {Cipher_1.Get(), Cipher_2.Get(),
                                                       Cipher_3.Get()};
    // The wheels must read 4, 1, 2 from Cipher_1 to Cipher_3. A reading of 4, 2, 1 leaves at the
    // second wheel, and an unbound wheel counts as a wrong number.
    for (size_t i = 0; i < wheels.size(); ++i)
        if (!wheels[i] || wheels[i]->MyNumber != kCombination[i]) return;

    DisableCipherInput = true;
    AudioController::MakeSound(kSlideSound);
    // The slides last two seconds each and start at 0, 0.5 and 1 second, so they end at 2, 2.5 and
    // 3. The third ends last, which is why its completion opens the crate; a change to these times
    // must keep that order.
    if (vg::SceneObject* t = Tongue_1.Get())
        SlideUp(*t, kTongueRaisedY, 2.0f).SetEase(vg::Ease::OutCubic);
    if (vg::SceneObject* t = Tongue_2.Get())
        SlideUp(*t, kTongueRaisedY, 2.0f).SetEase(vg::Ease::OutCubic).SetDelay(0.5f);
    vg::SceneObject* last = Tongue_3.Get();
    // With no third tongue there is no final tween to wait for, so the crate opens at once.
    if (!last) {
        OpenCrate();
        return;
    }
    vg::Ref<LochySceneLogic> self(this);
    SlideUp(*last, kTongueRaisedY, 2.0f)
        .SetEase(vg::Ease::Linear)
        .SetDelay(1.0f)
        .OnComplete([self] {
            if (self) self->OpenCrate();
        });
}

void LochySceneLogic::OpenCrate() {
    if (_IsOpen) return;
    DisableCipherInput = false;
    // Every tongue held is removed, however many there are. The loop relies on RemoveItem lowering
    // the count each time.
    if (Inventory* inventory = Inventory::Get())
        while (inventory->InInventory(kTongue))
            inventory->RemoveItem(kTongue);
    if (CrateScript* crate = Crate.Get()) crate->Open();
    _IsOpen = true;
}

// Only arms the swap; the bottle appears when ReplaceAlcoholBottle next hears the matching clip.
void LochySceneLogic::SetPoisonBottle() { _IsPoisonBottleReady = true; }

void LochySceneLogic::ReplaceAlcoholBottle(const std::string& anim) {
    // Clips other than MD_PickMed leave the flag armed. The matching one clears it, so a later
    // medium pick does nothing until SetPoisonBottle is called again.
    if (anim != kPoisonPick || !_IsPoisonBottleReady) return;
    _IsPoisonBottleReady = false;
    if (veldgrim::SpaceForPoison* space = SpaceForPoison.Get()) space->PoisonReady();
    Show(PoisonBottleGO, true);
}

void LochySceneLogic::OnTorturerGrabPoison() { Show(PoisonBottleGO, false); }

void LochySceneLogic::OpenPadlock() {
    vg::Ref<LochySceneLogic> self(this);
    // The padlock goes one second after the call, and the reference covers a controller destroyed
    // in between.
    ComponentExtensions::Invoke(
        *this,
        [self] {
            if (self) self->ReleasePadlock();
        },
        1.0f);
}

void LochySceneLogic::ReleasePadlock() {
    Show(Padlock, false);
    Show(PadlockChain, false);
    vg::SceneObject* ball = SteelBall.Get();
    if (!ball) return;
    // The ball turns to -18 degrees over half a second, while its collider is enabled right away
    // without waiting for the turn to end.
    vg::Tweens::LocalRotate(*ball, {0.0f, 0.0f, kSteelBallAngle}, 0.5f);
    if (auto* area = ball->GetComponent<vg::Collider2D>()) area->SetEnabled(true);
}

struct LochySceneLogicDescription {
    static void Describe(vg::TypeBuilder<LochySceneLogic>& t) {
        using L = LochySceneLogic;
        t.Field("Crate", &L::Crate);
        t.Field("Cipher_1", &L::Cipher_1);
        t.Field("Cipher_2", &L::Cipher_2);
        t.Field("Cipher_3", &L::Cipher_3);
        t.Field("Tongue_1", &L::Tongue_1);
        t.Field("Tongue_2", &L::Tongue_2);
        t.Field("Tongue_3", &L::Tongue_3);
        t.Field("Padlock", &L::Padlock);
        t.Field("PadlockChain", &L::PadlockChain);
        t.Field("SteelBall", &L::SteelBall);
        t.Field("SpaceForPoison", &L::SpaceForPoison);
        t.Field("PoisonBottleGO", &L::PoisonBottleGO);
        t.Field("ChlopekAnimator", &L::ChlopekAnimator);
        t.Field("DisableCipherInput", &L::DisableCipherInput);
        t.Field("_IsOpen", &L::_IsOpen);
        t.Field("_IsPoisonBottleReady", &L::_IsPoisonBottleReady);
        t.Method("OnMiniGameOpenHandler", &L::OnMiniGameOpenHandler);
        t.Method("OnCipherSwitch", &L::OnCipherSwitch);
        t.Method("ReplaceAlcoholBottle", &L::ReplaceAlcoholBottle);
        t.Method("SetPoisonBottle", &L::SetPoisonBottle);
        t.Method("OnTorturerGrabPoison", &L::OnTorturerGrabPoison);
        t.Method("OpenPadlock", &L::OpenPadlock);
    }
};

[[maybe_unused]] static const bool kLochyRegistered =
    vg::RegisterType<LochySceneLogic, vg::Component>("LochySceneLogic", vg::TypeCategory::Component,
                                                     &LochySceneLogicDescription::Describe);

}  // namespace veldgrim
