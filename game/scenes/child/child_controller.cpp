/*
 * Moves the child from station to station and decides what a tap on him does. ChildGo sets the
 * station and starts a delay, Update ends the delay and hands the walk to the PathMover, and
 * StopOnEdge reacts to his arrival by picking up, readying a hand-over or sending him on.
 * ReadyToGive and GaveTheBone decide whether Use gives or walks, while his collider is switched
 * off on the way and on again at certain edges. Picking up is left to ChildGoScript, whose
 * animation events call ChildGo in turn.
 */
#include "game/scenes/child/child_controller.hpp"

#include <algorithm>
#include <utility>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/application.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/camera/camera_forced_movement.hpp"
#include "game/core/helpers/game_log.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/scenes/characters/character_walk.hpp"
#include "game/scenes/characters/named_triggers.hpp"
#include "game/scenes/child/child_go_script.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

namespace {
constexpr const char* kNoPatBelly = "NoPatBelly";
constexpr const char* kGiveTrigger = "GiveItem";
constexpr const char* kDustTrigger = "Dust";
constexpr const char* kGateReady = "ChildReady";
constexpr float kMinPitch = 1.0f;
constexpr float kMaxPitch = 1.05f;

// Passes null through, so the result of a Find can be handed in unchecked.
vg::Animator* AnimatorOf(vg::SceneObject* object) {
    return object ? object->GetComponentInChildren<vg::Animator>() : nullptr;
}

void Deactivate(const vg::Ref<vg::SceneObject>& object) {
    if (vg::SceneObject* target = object.Get()) target->SetActive(false);
}
}  // namespace

PathMover* ChildController::Mover() const { return GetComponent<PathMover>(); }

double ChildController::Now() const { return GetWorld().GetTime().time; }

// The delay before a walk counts as walking, so a pick-up or hand-over asked for in that time is
// put off just as it is on the move.
bool ChildController::Walking() const {
    const PathMover* mover = Mover();
    return isDelaying || (mover && !mover->Stopped());
}

void ChildController::SetAreaEnabled(bool enabled) {
    if (auto* area = GetComponent<vg::Collider2D>()) area->SetEnabled(enabled);
}

void ChildController::Start() {
    if (vg::Animator* torso = AnimatorOf(GetWorld().Find(kTorso)))
        torso->SetBool(kNoPatBelly, true);
}

// Called twice for a delayed walk: with false it notes the time, and Update calls it with true
// once the delay is over. At a GoDelay of 1.5, a start noted at 10 s sets him off in the first
// update after 11.5 s.
void ChildController::ChildDelayedGo(bool delayed) {
    if (!delayed) {
        Log::Print("DelayedGOFalse", &Object());
        isDelaying = true;
        TimeOfStartDelay = static_cast<float>(Now());
        return;
    }
    Log::Print("DelayedGOTrue", &Object());
    // The number may come from scene data or from a message, so it is checked here; one out of
    // range leaves him standing.
    if (ChildGoToNumber < 0 || ChildGoToNumber >= static_cast<int>(ChildGoTo.size())) return;
    vg::SceneObject* station = ChildGoTo[static_cast<size_t>(ChildGoToNumber)].Get();
    if (PathMover* mover = Mover(); mover && station)
        WalkTo(*mover, station->GetTransform().Position(), Facing::Free);
}

// The station is stored at once but read when the delay ends, so a second call during the delay
// replaces the target and starts the wait again.
void ChildController::ChildGo(int station) {
    ChildGoToNumber = station;
    ChildDelayedGo(false);
    if (UseForcedCamera) RequestCameraCheck();
}

// Skips both the delay and the camera check.
void ChildController::ImmediateChildGo(int station) {
    ChildGoToNumber = station;
    ChildDelayedGo(true);
}

void ChildController::GoToStation(int station) {
    // Switched off even when the walk is put off, so a tap can't send him elsewhere in the
    // meantime.
    SetAreaEnabled(false);
    // A pick-up he was asked for on the way comes first, where he stops.
    if (_PickUpOnArrival) {
        // Holds one station: a later request replaces an earlier one. StopOnEdge uses it up.
        _StationAfterPickUp = station;
        return;
    }
    ChildGo(station);
}

void ChildController::SetReadyToGive(bool ready) {
    // The perch may call while he is on his way or before he holds anything: then there is
    // nothing to hand over yet, and his area stays off until he arrives.
    const veldgrim::ChildGoScript* body = ChildGoScript.Get();
    // With no body set he counts as carrying, so a scene without one can still reach the
    // hand-over.
    const bool carries = !body || body->Carries();
    if (Walking()) {
        SetAreaEnabled(false);
        return;
    }
    // A call with false doesn't withdraw a readiness already given.
    if (!ready || GaveTheBone || !carries) return;
    ReadyToGive = true;
    if (auto* clickable = GetComponent<ClickableItem>()) clickable->PickUp = true;
}

// Has the body crouch, or leaves a note for StopOnEdge. Several requests on one walk make a single
// pick-up.
void ChildController::PickUp() {
    // Asked while walking, he picks up where he stops.
    if (Walking()) {
        _PickUpOnArrival = true;
        return;
    }
    if (veldgrim::ChildGoScript* body = ChildGoScript.Get()) body->PickUp();
}

// A hand-over comes before walking on. Both ways end with his area off, so he takes no second tap
// until an arrival switches it on again; at the last station the area is left as it is.
void ChildController::Use() {
    UsableItem::Use();
    ChlopekUseItemWithAnimation* usage = HeroUsage();
    auto* clickable = GetComponent<ClickableItem>();
    if (ReadyToGive && !GaveTheBone) {
        if (vg::Animator* torso = AnimatorOf(GetWorld().Find(kTorso)))
            torso->SetTrigger(kGiveTrigger);
        // Set before the hero's trigger, so that his animation takes the right object.
        if (usage) usage->ItemToTake = ObjectToGive;
        FireHeroTrigger("TakeItem");
        // Keeps the gift to one time: SetReadyToGive and the tree edge both check this flag before
        // readying him again.
        GaveTheBone = true;
        ReadyToGive = false;
        if (clickable) clickable->PickUp = false;
        SetAreaEnabled(false);
        return;
    }
    // The last station is where he stays.
    if (ChildGoToNumber + 1 >= static_cast<int>(ChildGoTo.size())) {
        FireHeroTrigger("WhatToDo");
        return;
    }
    if (usage) usage->ItemToUse.Reset(GetWorld().Find(kTorso));
    SetAreaEnabled(false);
    if (vg::AudioSource* sound = mySound.Get()) {
        // A slightly different pitch each time keeps repeated taps from sounding identical.
        sound->Pitch = GetWorld().App().RandomRange(kMinPitch, kMaxPitch);
        sound->Play();
    }
    ChildGo(ChildGoToNumber + 1);
}

// Settles a pick-up left over from the walk first, then reacts to the edge itself. Edge names not
// listed here have no effect beyond that.
void ChildController::StopOnEdge(const std::string& edgeName) {
    Log::Print("EdgeName " + edgeName, &Object());
    if (_PickUpOnArrival) {
        _PickUpOnArrival = false;
        if (veldgrim::ChildGoScript* body = ChildGoScript.Get()) body->PickUp();
        // The exchange puts the station back to -1, so the stored walk is made once and a later
        // pick-up doesn't repeat it.
        if (_StationAfterPickUp >= 0) ChildGo(std::exchange(_StationAfterPickUp, -1));
    }
    if (edgeName == kCaveEdge) {
        if (!washere) {
            // The first visit to the cave sends him on by itself. ChildGo merely starts the delay,
            // which leaves him GoDelay seconds for the crouch before he walks.
            ChildGo(kStationAfterCave);
            if (veldgrim::ChildGoScript* body = ChildGoScript.Get()) body->PickUp();
            washere = true;
        } else {
            FireOnNamed(GetWorld(), kTorso, kDustTrigger);
            // From now on Update switches his area off every frame, so no later arrival can make
            // him tappable for longer than that.
            UseMeNoMore = true;
            Deactivate(CamColliderB);
        }
    } else if (edgeName == kTreeEdge) {
        if (GaveTheBone) return;
        SetAreaEnabled(true);
        auto* clickable = GetComponent<ClickableItem>();
        if (clickable) clickable->ForceLeftOrientation = true;
        const veldgrim::ChildGoScript* body = ChildGoScript.Get();
        // Empty-handed he still takes taps here, but as ReadyToGive isn't set, a tap sends him to
        // the next station.
        if (body && !body->Carries()) return;
        ReadyToGive = true;
        if (clickable) clickable->PickUp = true;
    } else if (edgeName == kCaveEntrance) {
        SetAreaEnabled(true);
    } else if (edgeName == kLeavesEdge) {
        // Tells the gate's animator that the child is in place.
        if (vg::Animator* gate = AnimatorOf(GetWorld().Find(kGate)))
            gate->SetBool(kGateReady, true);
        Deactivate(CamCollider);
    }
}

// Restarting the count means a new walk during CamDelay puts the camera move off again.
void ChildController::RequestCameraCheck() {
    _CamTimer = true;
    _CamDelayTimer = 0;
}

void ChildController::RunCameraCheck() {
    CameraForcedMovement* camera = ForceCamera.Get();
    if (!camera) return;
    // The shorter list sets the limit, so an unpaired entry is ignored. With TriggeringGoTos {3,
    // 5} and CamGoTos {0, 2}, station 5 moves the camera to 2.
    const size_t pairs = std::min(TriggeringGoTos.size(), CamGoTos.size());
    for (size_t i = 0; i < pairs; ++i)
        if (TriggeringGoTos[i] == ChildGoToNumber) camera->MoveCameraTo(CamGoTos[i]);
}

void ChildController::Update() {
    // isDelaying is cleared before the walk starts, so the delay fires once.
    if (isDelaying && Now() > TimeOfStartDelay + GoDelay) {
        isDelaying = false;
        ChildDelayedGo(true);
    }
    // Runs after the delay check and before the camera part, whose early returns would otherwise
    // skip it.
    if (UseMeNoMore) SetAreaEnabled(false);
    if (!_CamTimer) return;
    if (!DelayCamGoTo) {
        // The undelayed form holds the camera on its point for as long as the station matches.
        RunCameraCheck();
        return;
    }
    _CamDelayTimer += GetWorld().GetTime().deltaTime;
    // The request stays open until CamDelay has passed, then is dropped before the single check.
    // The station is compared at that moment, not when the walk was asked for.
    if (_CamDelayTimer < CamDelay) return;
    _CamTimer = false;
    RunCameraCheck();
}

// A friend of the class, since the timers and the pending pick-up are private.
struct ChildControllerDescription {
    static void Describe(vg::TypeBuilder<ChildController>& t) {
        using C = ChildController;
        t.Field("ChildGoTo", &C::ChildGoTo);
        t.Field("ChildGoToNumber", &C::ChildGoToNumber);
        t.Field("washere", &C::washere);
        t.Field("GoDelay", &C::GoDelay);
        t.Field("TimeOfStartDelay", &C::TimeOfStartDelay);
        t.Field("isDelaying", &C::isDelaying);
        t.Field("GaveTheBone", &C::GaveTheBone);
        t.Field("ChildNotedNum", &C::ChildNotedNum);
        t.Field("ChildGoScript", &C::ChildGoScript);
        t.Field("ObjectToGive", &C::ObjectToGive);
        t.Field("ReadyToGive", &C::ReadyToGive);
        t.Field("UseMeNoMore", &C::UseMeNoMore);
        t.Field("CamCollider", &C::CamCollider);
        t.Field("CamColliderB", &C::CamColliderB);
        t.Field("UseForcedCamera", &C::UseForcedCamera);
        t.Field("ForceCamera", &C::ForceCamera);
        t.Field("TriggeringGoTos", &C::TriggeringGoTos);
        t.Field("CamGoTos", &C::CamGoTos);
        t.Field("DelayCamGoTo", &C::DelayCamGoTo);
        t.Field("CamDelay", &C::CamDelay);
        t.Field("mySound", &C::mySound);
        t.Field("_CamTimer", &C::_CamTimer);
        t.Field("_CamDelayTimer", &C::_CamDelayTimer);
        t.Field("_PickUpOnArrival", &C::_PickUpOnArrival);
        t.Field("_StationAfterPickUp", &C::_StationAfterPickUp);
        t.Method("Use", &C::Use);
        t.Method("StopOnEdge", &C::StopOnEdge);
        t.Method("ChildDelayedGo", &C::ChildDelayedGo);
        t.Method("ChildGo", &C::ChildGo);
        t.Method("ImmediateChildGo", &C::ImmediateChildGo);
        t.Method("GoToStation", &C::GoToStation);
        t.Method("SetReadyToGive", &C::SetReadyToGive);
        t.Method("PickUp", &C::PickUp);
    }
};

VG_COMPONENT(ChildController, UsableItem) { ChildControllerDescription::Describe(t); }

}  // namespace veldgrim
