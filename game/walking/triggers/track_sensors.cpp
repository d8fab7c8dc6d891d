/*
 * Handles contacts and animation events for the chase tracks and passes the outcome to scene
 * objects, the game controller or the world's walking links. Trigger and collision callbacks lead
 * to the same effect, so a sensor works with either kind of contact. References that are not set
 * are skipped, so a partly wired scene loses that one effect and carries on.
 */
#include "game/walking/triggers/track_sensors.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/collision2d.hpp"
#include "game/core/game_controller.hpp"
#include "game/core/helpers/game_log.hpp"
#include "game/walking/hero/chlopek_is_die.hpp"
#include "game/walking/walking_links.hpp"

namespace veldgrim {

void EndOfPathDeactivator::OnTriggerEnter2D(vg::Collider2D& other) {
    other.Object().SetActive(false);
}

void EndOfPathDeactivator::OnCollisionEnter2D(const vg::Collision2D& collision) {
    // The collision may come without a collider, unlike the trigger callback, which gets a
    // reference.
    if (collision.collider) collision.collider->Object().SetActive(false);
}

void SnapMoveGoToSwitcher::OnTriggerEnter2D(vg::Collider2D& other) { Passed(other.Object()); }

void SnapMoveGoToSwitcher::OnCollisionEnter2D(const vg::Collision2D& collision) {
    if (collision.collider) Passed(collision.collider->Object());
}

void SnapMoveGoToSwitcher::Passed(const vg::SceneObject& other) {
    Log::Print(other.Name(), &other);
    // With a successor set, the go-to point jumps there and the chase goes on; without one this is
    // the last switcher, and the code below ends the chase.
    if (NextOne) {
        if (GoTo) GoTo->GetTransform().SetPosition(NextOne->GetTransform().Position());
        return;
    }
    // Stays false when no player or death component is found, so that case also unlocks the
    // achievement.
    bool died = false;
    if (vg::SceneObject* player = GetWorld().Find("Player"))
        if (auto* death = player->GetComponentInChildren<ChlopekIsDie>(true))
            died = death->achievementFail;
    if (!died)
        if (GameController* game = GameController::Instance())
            game->UnlockAchievement(Achievement::Evasion);
    if (Manager) Manager->SetActive(false);
}

void TellPlayerPosition::OnTriggerEnter2D(vg::Collider2D& other) {
    if (!other.Object().CompareTag("Player")) return;
    if (PlayerLaneListener* manager = Manager.Get()) manager->SetPlayerPos(TrackNo);
}

// Overwrites any _Parent loaded from scene data; a later change of parent is not followed.
void GoToFromAnimation::Start() { _Parent.Reset(GetTransform().Parent()); }

void GoToFromAnimation::MoveParent() {
    if (!_Parent || !PositionToGoTo) return;
    if (auto* mover = _Parent->GetComponent<PathMover>())
        mover->GoToPosition(PositionToGoTo->GetTransform().Position(), nullptr, DirectionToFace);
}

void PlayerDragScript::DragsThings() {
    if (auto& check = WalkingLinks::Of(GetWorld()).RiverDragCheck) check();
}

VG_COMPONENT(EndOfPathDeactivator, vg::Component) {}

VG_COMPONENT(SnapMoveGoToSwitcher, vg::Component) {
    t.Field("GoTo", &SnapMoveGoToSwitcher::GoTo);
    t.Field("NextOne", &SnapMoveGoToSwitcher::NextOne);
    t.Field("Manager", &SnapMoveGoToSwitcher::Manager);
}

VG_COMPONENT(TellPlayerPosition, vg::Component) {
    t.Field("Manager", &TellPlayerPosition::Manager);
    t.Field("TrackNo", &TellPlayerPosition::TrackNo);
}

// The header befriends this struct so that the private _Parent can be registered.
struct GoToFromAnimationDescription {
    static void Describe(vg::TypeBuilder<GoToFromAnimation>& t) {
        t.Field("DirectionToFace", &GoToFromAnimation::DirectionToFace);
        t.Field("PositionToGoTo", &GoToFromAnimation::PositionToGoTo);
        t.Field("_Parent", &GoToFromAnimation::_Parent);
        t.Method("MoveParent", &GoToFromAnimation::MoveParent);
    }
};
VG_COMPONENT(GoToFromAnimation, vg::Component) { GoToFromAnimationDescription::Describe(t); }

VG_COMPONENT(PlayerDragScript, vg::Component) {
    t.Method("DragsThings", &PlayerDragScript::DragsThings);
    t.Method("DragElement", &PlayerDragScript::DragElement);
}

}  // namespace veldgrim
