/*
 * Runs the torturer's drinking and the two things the hero gets from him. Animation events toggle
 * the booze sprite and the bottle's trigger area, and turn back a hero who is walking to the
 * bottle. BoozeTaken ends that round for good, which also opens the spot for the poison;
 * DrinksPoison then sets IsPoisoned, and that makes the torturer himself usable for his keys.
 */
#include "game/scenes/dungeon/torturer_script.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/helpers/game_log.hpp"
#include "game/scenes/dungeon/lochy_scene_logic.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

// The mover wired in the scene wins over the hero's own. The result can still be null, so callers
// must check it.
PathMover* TorturerScript::HeroPlayer() const {
    if (PathMover* mover = Player.Get()) return mover;
    return HeroMover();
}

bool TorturerScript::IsActive() const { return IsPoisoned && UsableItem::IsActive(); }

void TorturerScript::Use() {
    UsableItem::Use();
    // The torturer is the item used, while the thing taken is the separate keys object.
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) {
        usage->ItemToUse.Reset(&Object());
        usage->ItemToTake.Reset(SceneObjectNamed(kKeys));
        usage->SoundToPlay.Reset(SceneObjectNamed(kKeysSound));
    }
    FireHeroTrigger("PickMed");
    if (auto* area = GetComponent<vg::Collider2D>()) area->SetEnabled(false);
}

void TorturerScript::BoozeAction() {
    // A toggle, so the events must come in pairs: from shown, the first call hides the booze and
    // the second shows it again.
    if (vg::SpriteRenderer* booze = Booze.Get()) booze->SetEnabled(!booze->Enabled());
}

void TorturerScript::PoisonAction() {
    if (LochySceneLogic* logic = LochySceneLogic::Instance.Get()) logic->OnTorturerGrabPoison();
    if (vg::Animator* poison = Poison.Get()) poison->SetTrigger("GuardTakes");
}

void TorturerScript::BottleGrabbed() {
    // Once the booze is taken, a late event no longer changes the bottle's area.
    if (!_BoozeThere) return;
    // Also a toggle: starting from true, the first grab turns the area off and the next turns it
    // on.
    _BottleClickable = !_BottleClickable;
    if (vg::SceneObject* bottle = BottleHeld.Get())
        if (auto* area = bottle->GetComponent<vg::Collider2D>()) area->SetEnabled(_BottleClickable);
}

void TorturerScript::BottleTaken(int taken) {
    PathMover* hero = HeroPlayer();
    // Only a hero on his way to this very bottle is concerned; one who stands still or walks
    // elsewhere is left alone.
    if (!hero || !hero->PlayerGoingToObject || !BottleHeld ||
        hero->ObjectPlayerIsGoingTo.Get() != BottleHeld.Get())
        return;
    // 1 is the one value that stops the hero; others are just logged.
    if (taken != 1) {
        Log::Print("Unclickable", &Object());
        return;
    }
    Log::Print("Stop", &Object());
    // The walk to the bottle ends short of it, so the bottle is not used on arrival.
    if (vg::SceneObject* stop = AlcoholTransform.Get())
        hero->GoToPosition(stop->GetTransform().Position(), nullptr,
                           PathMover::DestinationDirection::Forceright);
    FireHeroTrigger("WhatToDo");
}

void TorturerScript::BoozeTaken() {
    // SpaceForPoison::IsActive reads this flag through BoozeThere(), so clearing it is what lets
    // the poison be placed.
    _BoozeThere = false;
    if (auto* animator = GetComponent<vg::Animator>()) animator->SetBool("BoozeThere", false);
}

struct TorturerScriptDescription {
    static void Describe(vg::TypeBuilder<TorturerScript>& t) {
        using T = TorturerScript;
        t.Field("BottleHeld", &T::BottleHeld);
        t.Field("Poison", &T::Poison);
        t.Field("Booze", &T::Booze);
        t.Field("IsPoisoned", &T::IsPoisoned);
        t.Field("Player", &T::Player);
        t.Field("AlcoholTransform", &T::AlcoholTransform);
        t.Field("_BottleClickable", &T::_BottleClickable);
        t.Field("_BoozeThere", &T::_BoozeThere);
        t.Method("Use", &T::Use);
        t.Method("DrinksPoison", &T::DrinksPoison);
        t.Method("BoozeAction", &T::BoozeAction);
        t.Method("PoisonAction", &T::PoisonAction);
        t.Method("BottleGrabbed", &T::BottleGrabbed);
        t.Method("BottleTaken", &T::BottleTaken);
        t.Method("BoozeTaken", &T::BoozeTaken);
    }
};

[[maybe_unused]] static const bool kTorturerRegistered =
    vg::RegisterType<TorturerScript, UsableItem>("TorturerScript", vg::TypeCategory::Component,
                                                 &TorturerScriptDescription::Describe);

}  // namespace veldgrim
