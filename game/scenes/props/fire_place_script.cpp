/*
 * Turns taps on the hearth into a fixed sequence of flags: branched, firedUp, floured, cooked. Use
 * sets the first three, one per tap, as StepNow allows; Update then fires the hearth's own
 * trigger, and BreadReady, called by name, sets cooked. After that a tap hands over the bread.
 */
#include "game/scenes/props/fire_place_script.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"

namespace veldgrim {

namespace {
constexpr const char* kDowsingTwig = "Twig2";
}

bool FirePlaceScript::IsActive() const {
    return UsableItem::IsActive() &&
           (cooked || Selected(kFlour) || Selected(kBranches) || Selected(kTinder));
}

bool FirePlaceScript::Burns() const {
    // Lit, the fire burns once the hearth's animation shows it; a hearth without one burns at once.
    return firedUp && (!Fire || Fire->ActiveSelf());
}

const char* FirePlaceScript::StepNow() const {
    if (Selected(kBranches) && !branched) return kBranches;
    if (Selected(kTinder) && branched && !firedUp) return kTinder;
    // Needs Burns and not just firedUp: between lighting the tinder and FireReady switching Fire
    // on, flour is still out of turn.
    if (Selected(kFlour) && Burns() && !floured) return kFlour;
    return nullptr;
}

void FirePlaceScript::Use() {
    // Leaves before the base Use as well, so this item changes nothing, even once the bread is
    // cooked.
    if (Selected(kDowsingTwig)) return;
    if (cooked) {
        HandToHero("PickMed", kSound, SceneObjectNamed(kBread));
        SetAreas(false);
    } else if (const char* step = StepNow()) {
        // Comparing pointers is enough, since StepNow returns these very constants.
        if (step == kBranches) branched = true;
        if (step == kTinder) firedUp = true;
        if (step == kFlour) {
            if (auto* animator = GetComponent<vg::Animator>()) animator->SetBool(kFlour, true);
            floured = true;
        }
        HandToHero("PokeLow", kSound);
        Consume(step);
    } else {
        // Out of turn (flour on a cold hearth, the tinder before the branches): the item stays.
        FireHeroTrigger("WhatToDo");
    }
    UsableItem::Use();
}

void FirePlaceScript::Update() {
    // Waits for both flags, and animTriggered keeps the trigger from firing again on later frames.
    if (animTriggered || !firedUp || !floured) return;
    animTriggered = true;
    FireOn(&Object(), "Used");
}

void FirePlaceScript::FireReady() {
    if (Fire) Fire->SetActive(true);
}

void FirePlaceScript::BreadReady() { cooked = true; }

VG_COMPONENT(FirePlaceScript, UsableItem) {
    using C = FirePlaceScript;
    t.Field("Fire", &C::Fire);
    t.Field("branched", &C::branched);
    t.Field("firedUp", &C::firedUp);
    t.Field("floured", &C::floured);
    t.Field("cooked", &C::cooked);
    t.Field("animTriggered", &C::animTriggered);
    t.Field("triggerForced", &C::triggerForced);
    t.Method("Use", &C::Use);
    t.Method("FireReady", &C::FireReady);
    t.Method("BreadReady", &C::BreadReady);
}

}  // namespace veldgrim
