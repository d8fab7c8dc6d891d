/*
 * Moves the ferry in two ways. Before the coffin is aboard, each use of the boat is a plain
 * crossing. After TakeCoffin, clicks no longer cross; Update waits for the hero to stand on the
 * boat at the left bank, leaves once, carries him along in Ride and sends him off in WalkToFinish.
 * Both ways go through Cross, which keeps OnRight and the three edges in step.
 */
#include "game/scenes/ferry/boat_script.hpp"

#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/core/helpers/game_log.hpp"
#include "game/flow/finish_script.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

void BoatScript::Use() {
    UsableItem::Use();
    // The boat waits while the boatman settles the coffin in.
    if (MovementDelay > 0 || _LeftForFinish) {
        FireHeroTrigger("WhatToDo");
        return;
    }
    FireHeroTrigger("PokeMed");
    // With his coffin aboard the boatman rows only once the hero is on the boat (Update); a
    // crossing here would leave the hero behind on the bank.
    if (!CoffinTaken) Cross();
}

void BoatScript::Cross() {
    if (auto* animator = GetComponent<vg::Animator>()) animator->SetTrigger("Move");
    // Flips as the crossing starts, so during the trip OnRight already names the bank ahead.
    OnRight = !OnRight;
    Switch(kLeftEdge);
    Switch(kRightEdge);
    Switch(kWaterEdge);
    AudioController::MakeSound(kCrossSound);
}

// Inverts whatever state the edge has, so the scene must start with edges that fit OnRight; two
// crossings bring them back. A missing edge is logged and the others are still switched.
void BoatScript::Switch(const char* edgeName) const {
    vg::SceneObject* object = GetWorld().Find(edgeName);
    Edge* edge = object ? object->GetComponent<Edge>() : nullptr;
    if (!edge) {
        vg::log::Error(Object().Path() + ": the ferry has no edge named " + edgeName);
        return;
    }
    edge->ChangeActivation(!edge->IsActive);
}

void BoatScript::TakeCoffin(float movementDelay) {
    CoffinTaken = true;
    MovementDelay = movementDelay;
}

// The hero must have stopped, so walking past does not count. With the boat at x 10 and
// BoardRadius 1, a hero at 9.2 is aboard and one at 11.5 is not.
bool BoatScript::HeroAboard() const {
    const PathMover* hero = HeroMover();
    if (!hero || !hero->Stopped()) return false;
    const float heroX = hero->Object().GetTransform().Position().x;
    return std::abs(heroX - Object().GetTransform().Position().x) <= BoardRadius;
}

void BoatScript::Update() {
    const float dt = GetWorld().GetTime().deltaTime;
    if (MovementDelay > 0) MovementDelay -= dt;
    // Comes before the departure below, so the first Ride falls in the frame after it. With
    // CrossingTime 1.5 and frames of 0.5 s, the third Ride ends the trip.
    if (_RideTimer > 0) Ride(dt);
    if (_LeftForFinish || !CoffinTaken || OnRight || !HeroAboard()) return;
    // Set before the crossing so the departure happens once; from here on Use refuses too.
    _LeftForFinish = true;
    Log::Print("GoToFinish", &Object());
    PathMover* hero = HeroMover();
    // Keeps the hero where he stood on the deck: at 10.3 on a boat at 10 the offset is 0.3, so a
    // boat at 14 puts him at 14.3.
    _RideOffset = hero ? hero->Object().GetTransform().Position().x - BoatX() : 0;
    // The boatman pushes off with the hero aboard; the water way opens under them.
    Cross();
    _RideTimer = CrossingTime;
}

float BoatScript::BoatX() const { return Object().GetTransform().Position().x; }

void BoatScript::Ride(float dt) {
    _RideTimer -= dt;
    PathMover* hero = HeroMover();
    if (hero) {
        glm::vec3 at = hero->Object().GetTransform().Position();
        // Only x follows the boat; y and z stay the hero's own.
        at.x = BoatX() + _RideOffset;
        hero->PlaceAt(at);
    }
    // Checked after the placing, so the walk starts from the boat's latest position.
    if (_RideTimer <= 0) WalkToFinish();
}

void BoatScript::WalkToFinish() {
    if (PathMover* hero = HeroMover())
        if (vg::SceneObject* goTo = FinishGoTo.Get())
            hero->GoToPosition(goTo->GetTransform().Position(), nullptr,
                               PathMover::DestinationDirection::Forceright, "", false);
    // Set as the walk begins, without waiting for the hero to arrive, and also when there is no
    // hero or target.
    if (FinishScript* finish = Finish.Get()) finish->Finished = true;
}

struct BoatScriptDescription {
    static void Describe(vg::TypeBuilder<BoatScript>& t) {
        using B = BoatScript;
        t.Field("OnRight", &B::OnRight);
        t.Field("CoffinTaken", &B::CoffinTaken);
        t.Field("MovementDelay", &B::MovementDelay);
        t.Field("BoardRadius", &B::BoardRadius);
        t.Field("CrossingTime", &B::CrossingTime);
        t.Field("FinishGoTo", &B::FinishGoTo);
        t.Field("Finish", &B::Finish);
        t.Field("_LeftForFinish", &B::_LeftForFinish);
        t.Method("Use", &B::Use);
        t.Method("Cross", &B::Cross);
        t.Method("TakeCoffin", &B::TakeCoffin);
    }
};

[[maybe_unused]] static const bool kBoatRegistered = vg::RegisterType<BoatScript, UsableItem>(
    "BoatScript", vg::TypeCategory::Component, &BoatScriptDescription::Describe);

}  // namespace veldgrim
