/*
 * Turns trigger contacts and named messages into orders for the hero's mover or changes to a
 * walking edge. The registrations at the end publish fields and methods under string names, so
 * scene data and message senders depend on those spellings.
 */
#include "game/walking/triggers/stop_triggers.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

void PlayerStopper::OnTriggerEnter2D(vg::Collider2D& other) {
    // An exact name match picks the hero's collider; an unset reference turns the trigger into a
    // no-op.
    if (other.Object().Name() != "PlayerCollider" || !Player || !StopPos) return;
    Player->GoToPosition(StopPos->GetTransform().Position(), nullptr,
                         PathMover::DestinationDirection::Forceleft, "", true);
}

void OnEdgeStopper::StopOnEdge(const std::string& edgeName) {
    if (edgeName != "ChestEdge") return;
    vg::log::Info("BLAH");
    // The edge is looked up again on each call, and a missing object or component changes nothing.
    if (vg::SceneObject* edgeObject = GetWorld().Find("Edge X"))
        if (auto* edge = edgeObject->GetComponent<Edge>()) edge->ChangeActivation(false);
}

void LadderGoToOverride::Use() {
    vg::log::Info("HNIAH I am tricky!");
    if (DisablesSelf) Object().SetActive(false);
}

VG_COMPONENT(PlayerStopper, vg::Component) {
    t.Field("StopPos", &PlayerStopper::StopPos);
    t.Field("Player", &PlayerStopper::Player);
}

VG_COMPONENT(StopsOnEdge, vg::Component) { t.Method("StopOnEdge", &StopsOnEdge::StopOnEdge); }

VG_COMPONENT(OnEdgeStopper, UsableItem) { t.Method("StopOnEdge", &OnEdgeStopper::StopOnEdge); }

VG_COMPONENT(LadderGoToOverride, UsableItem) {
    t.Field("DisablesSelf", &LadderGoToOverride::DisablesSelf);
    t.Method("Use", &LadderGoToOverride::Use);
}

}  // namespace veldgrim
