/*
 * Moves the cow through stages held in four flags, of which one at a time should be set. Use
 * checks the stage and its condition, moves the flag on and starts either a timer or an immediate
 * reaction; Update fires the timed reactions. Use shuts the trigger area first, so each path that
 * expects another tap has to open it again, at once or through StopOnEdge.
 */
#include "game/scenes/cow/cow_walks.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/camera/camera_forced_movement.hpp"
#include "game/core/helpers/game_log.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/cow/cow_scene_objects.hpp"
#include "game/scenes/cow/the_cow_spike_script.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

namespace {
using Direction = PathMover::DestinationDirection;

bool HasLeaf() {
    const Inventory* items = Inventory::Get();
    return items && items->HasItem(CowWalks::kLeaf);
}
}  // namespace

// Inactive only in the fourth stage while the chain is not placed; a missing spike counts as not
// placed.
bool CowWalks::IsActive() const {
    const TheCowSpikeScript* spike = Spike.Get();
    return !(State4 && !(spike && spike->ChainPlaced));
}

void CowWalks::Use() {
    if (ChlopekUseItemWithAnimation* usage = HeroUsage())
        usage->ItemToUse.Reset(GetWorld().Find(cow::kCowAnimator));
    // Shut before the stage is chosen, so that no second tap lands while a reaction is pending.
    cow::SetTriggerArea(*this, false);
    // Each test demands that the other three flags are off. With State1 and State2 both set, all
    // four come out false and the use ends in the refusal below.
    const bool only1 = State1 && !State2 && !State3 && !State4;
    const bool only2 = State2 && !State1 && !State3 && !State4;
    const bool only3 = State3 && !State1 && !State2 && !State4;
    const bool only4 = State4 && !State1 && !State2 && !State3;
    // The first two stages share this branch and both lead to State3. It needs the leaf held but
    // does not remove it from the inventory.
    if ((only1 || only2) && HasLeaf()) {
        (only1 ? State1 : State2) = false;
        State3 = true;
        FireHeroTrigger("GiveMed");
        // The flag has been cleared by now; only1 is a copy taken earlier, so it still tells which
        // stage this was.
        Log::Print(only1 ? "State 1" : "State 2", &Object());
        StartTimer(1);
    } else if (only3) {
        State3 = false;
        State4 = true;
        Log::Print("State 3", &Object());
        // Runs without a timer and reopens the trigger area itself, so the push can be tried
        // straight away.
        ReactionThree();
    } else if (only4 && FireOut) {
        FireHeroTrigger("PushHigh");
        // The delay is shared by all the timers, so it stays at this shorter value for whatever is
        // timed afterwards.
        CowReactionDelay = kPushDelay;
        StartTimer(2);
    } else {
        // Not this stage's item: the cow waits to be tapped again.
        cow::SetTriggerArea(*this, true);
        FireHeroTrigger("WhatToDo");
    }
}

// The index must lie within both vectors. Starting a timer that already runs sets it back to zero.
void CowWalks::StartTimer(int index) {
    Timer[static_cast<size_t>(index)] = 0.0f;
    CheckTimer[static_cast<size_t>(index)] = true;
    TimerNumber = index;
}

void CowWalks::Update() {
    const float dt = GetWorld().GetTime().deltaTime;
    // Bounded by both sizes, since the two vectors are separate fields and need not have the same
    // length.
    for (size_t i = 0; i < CheckTimer.size() && i < Timer.size(); ++i) {
        if (!CheckTimer[i]) continue;
        Timer[i] += dt;
        // Fires on the first frame whose sum exceeds the delay: with 2.4 and frames of 0.5
        // seconds, that is the fifth, at 2.5.
        if (Timer[i] <= CowReactionDelay) continue;
        // Cleared before the reaction runs, so the timer fires once per start and a reaction could
        // start it anew.
        CheckTimer[i] = false;
        Timer[i] = 0.0f;
        if (i == 0) ReactionOne();
        if (i == 1) ReactionTwo();
        if (i == 2) ReactionFour();
    }
}

void CowWalks::Walk(vg::SceneObject* target, int direction) {
    PathMover* mover = GetComponent<PathMover>();
    if (!mover || !target) return;
    mover->GoToPosition(target->GetTransform().Position(), nullptr,
                        static_cast<Direction>(direction));
}

void CowWalks::ReactionOne() {
    // Names the base class on purpose: a plain Use would run the stage logic again.
    UsableItem::Use();
    Log::Print("ReactionOne", &Object());
    Walk(Destination1.Get(), static_cast<int>(Direction::Forceleft));
    cow::SetTriggerArea(*this, false);
}

void CowWalks::ReactionTwo() {
    Log::Print("ReactionTwo", &Object());
    if (vg::BoxCollider2D* back = CowsBackCollider.Get()) back->SetEnabled(true);
    Walk(Destination2.Get(), static_cast<int>(Direction::Forceleft));
    // Stays shut while the cow walks, until StopOnEdge opens it.
    cow::SetTriggerArea(*this, false);
    if (CameraForcedMovement* camera = forceCamera.Get()) camera->MoveCameraTo(0);
    if (vg::SceneObject* collider = MyCameraCollider.Get()) collider->SetActive(false);
}

void CowWalks::ReactionThree() {
    vg::SceneObject* goTo = MyGoTo.Get();
    // Moves the object itself instead of pointing MyGoTo at another one, so everything that refers
    // to that object gets the new place too.
    if (const vg::SceneObject* second = SecondGoToPos.Get(); goTo && second)
        goTo->GetTransform().SetPosition(second->GetTransform().Position());
    if (vg::Animator* cow = cow::AnimatorNamed(GetWorld(), cow::kCowAnimator))
        cow->SetBool("Spank", true);
    AudioController::MakeSound(kMoo);
    if (auto* clickable = GetComponent<ClickableItem>()) {
        clickable->ForceLeftOrientation = true;
        clickable->ForceRightOrientation = false;
    }
    cow::SetTriggerArea(*this, true);
}

void CowWalks::ReactionFour() {
    Log::Print("Construction Destruction", &Object());
    if (vg::Animator* contraption = cow::AnimatorNamed(GetWorld(), cow::kContraption))
        contraption->SetTrigger("Destruction");
    // Opened before the component is disabled, as the last effect of the push; from then on the
    // cow's part here is finished.
    cow::ActivateEdge(GetWorld(), kOpenedEdge);
    SetEnabled(false);
}

void CowWalks::GoToPosition(vg::SceneObject* target) {
    Walk(target, static_cast<int>(Direction::Forceright));
}

void CowWalks::BecomeExistent() { Walk(MyFirstGoTo.Get(), static_cast<int>(Direction::Forceleft)); }

// Any edge will do: the name is ignored and the cow can be tapped again.
void CowWalks::StopOnEdge(const std::string& /*edgeName*/) { cow::SetTriggerArea(*this, true); }

struct CowWalksDescription {
    static void Describe(vg::TypeBuilder<CowWalks>& t) {
        using C = CowWalks;
        t.Field("animtype", &C::animtype);
        t.Field("MyFirstGoTo", &C::MyFirstGoTo);
        t.Field("State1", &C::State1);
        t.Field("State2", &C::State2);
        t.Field("State3", &C::State3);
        t.Field("State4", &C::State4);
        t.Field("FireOut", &C::FireOut);
        t.Field("ObjectToFollow", &C::ObjectToFollow);
        t.Field("Destination1", &C::Destination1);
        t.Field("Destination2", &C::Destination2);
        t.Field("SecondGoToPos", &C::SecondGoToPos);
        t.Field("MyGoTo", &C::MyGoTo);
        t.Field("BigCageAnimator", &C::BigCageAnimator);
        t.Field("SortingVariable", &C::SortingVariable);
        t.Field("Timer", &C::Timer);
        t.Field("CheckTimer", &C::CheckTimer);
        t.Field("TimerNumber", &C::TimerNumber);
        t.Field("CowReactionDelay", &C::CowReactionDelay);
        t.Field("Spike", &C::Spike);
        t.Field("MyCameraCollider", &C::MyCameraCollider);
        t.Field("forceCamera", &C::forceCamera);
        t.Field("CowsBackCollider", &C::CowsBackCollider);
        t.Method("Use", &C::Use);
        t.Method("GoToPosition", &C::GoToPosition);
        t.Method("BecomeExistent", &C::BecomeExistent);
        t.Method("StopOnEdge", &C::StopOnEdge);
    }
};

VG_COMPONENT(CowWalks, UsableItem) { CowWalksDescription::Describe(t); }

}  // namespace veldgrim
