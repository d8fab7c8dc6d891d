/*
 * Glides the camera to an indexed point and then hands control back. MoveCameraTo records the
 * target and switches the side scroller off; Update lengthens the step frame by frame until
 * arrival and then runs the delay, after which EndDelay switches the scroller and item use back
 * on. With QueueMovement set, the index kept in _CheckQueue then selects a follow-up move. _Moving
 * and _Delay mark the phase.
 */
#include "game/camera/camera_forced_movement.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "game/camera/side_scroller_camera_behaviour.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

namespace {

// Returns the target itself once it is within one step, so a step never overshoots; the
// zero-length test avoids dividing by zero. From (0, 0, 0) to (3, 4, 0) with a step of 1 gives
// (0.6, 0.8, 0).
glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    const glm::vec3 gap = to - from;
    const float length = glm::length(gap);
    if (length <= maxStep || length == 0.0f) return to;
    return from + gap / length * maxStep;
}

}  // namespace

SideScrollerCameraBehaviour* CameraForcedMovement::CameraBehaviour() {
    // A failed lookup is tried again on the next call, so callers still have to test for null.
    if (!_CameraBehaviour) _CameraBehaviour.Reset(GetComponent<SideScrollerCameraBehaviour>());
    return _CameraBehaviour.Get();
}

void CameraForcedMovement::MoveCameraTo(int goTo) {
    // An entry whose reference is empty is refused like a bad index, before any state changes, so
    // a move under way carries on.
    if (goTo < 0 || goTo >= static_cast<int>(GoTos.size()) || !GoTos[goTo]) {
        vg::log::Error("CameraForcedMovement on '" + Object().Path() + "': no camera point " +
                       std::to_string(goTo) + " (it has " + std::to_string(GoTos.size()) + ")");
        return;
    }
    vg::log::Info("Cam Moving");
    _OldPos.Reset(&Object());
    _NewPos = GoTos[goTo];
    _CheckQueue = goTo;
    const float distance =
        glm::distance(GetTransform().Position(), _NewPos->GetTransform().Position());
    // Standing on the target already: the move ends on the next frame whatever the speed.
    _ActualSpeed = distance > 0.0f ? lerpSpeed / distance : lerpSpeed;
    vg::log::Info("actualSpeed: " + std::to_string(_ActualSpeed));
    _Moving = true;
    if (SideScrollerCameraBehaviour* scroller = CameraBehaviour()) scroller->SetIsEnabled(false);
    if (DisablePlayerMovementOnMove) SetHeroItemUseBlocked(true);
}

void CameraForcedMovement::Update() {
    const float dt = GetWorld().GetTime().deltaTime;
    if (_Moving) {
        const vg::SceneObject* target = _NewPos.Get();
        if (!target) {
            // The point was destroyed mid-move: stop where we are and give the controls back.
            _Moving = false;
            _LerpProg = 0.0f;
            _Delay = true;
            _DelayTimer = 0.0f;
            return;
        }
        const glm::vec3 from = GetTransform().Position();
        const glm::vec3 to = target->GetTransform().Position();
        bool arrived = glm::distance(from, to) <= stoppingDistance;
        glm::vec3 next = from;
        if (!arrived) {
            // After a fresh start the step is still 0, so the first frame normally stays in place.
            // A step that lands on the target counts as arrival on the next frame.
            next = MoveTowards(from, to, _LerpProg);
            // A limit reached in the direction of travel also ends the glide, since a target
            // beyond it could not be approached further. With equal x, either limit does.
            if (const SideScrollerCameraBehaviour* scroller = CameraBehaviour())
                arrived = (to.x <= from.x && scroller->LeftBoundsReached()) ||
                          (to.x >= from.x && scroller->RightBoundsReached());
        }
        if (arrived) {
            Arrive(to);
            // Leaving here keeps the arrival frame's time out of the delay.
            return;
        }
        GetTransform().SetPosition(next);
        _LastPosition = next;
        _LerpProg += _ActualSpeed * dt;
        // Decay slows the growth of the step, not the step itself, and MinSpeed is the floor for
        // that growth.
        _ActualSpeed = std::max(_ActualSpeed - SpeedDecay * dt, MinSpeed);
    }
    if (_Delay) {
        _DelayTimer += dt;
        if (_DelayTimer >= ReachedPointDelay) EndDelay();
    }
    // Runs in the same frame as EndDelay, so a chained move switches the scroller off again at
    // once.
    if (!_Moving && !_Delay && QueueMovement) StartQueuedMove();
}

void CameraForcedMovement::Arrive(const glm::vec3& target) {
    GetTransform().SetPosition(target);
    _Moving = false;
    // The next glide has to build up its step from zero again.
    _LerpProg = 0.0f;
    _Delay = true;
    _DelayTimer = 0.0f;
    vg::log::Info("Cam Stopped Moving");
}

void CameraForcedMovement::EndDelay() {
    _Delay = false;
    if (SideScrollerCameraBehaviour* scroller = CameraBehaviour()) scroller->SetIsEnabled(true);
    SetHeroItemUseBlocked(false);
}

void CameraForcedMovement::StartQueuedMove() {
    // Compared with the target reached, not with the one a move of this loop just started:
    // otherwise 0 -> 2 -> 1 would jump straight on from 2.
    const int reached = _CheckQueue;
    const size_t n = std::min(TriggerNextMovementAt.size(), TriggerMovemementTowards.size());
    // If several entries match, each one calls MoveCameraTo and the last valid target wins.
    for (size_t i = 0; i < n; ++i)
        if (TriggerNextMovementAt[i] == reached) MoveCameraTo(TriggerMovemementTowards[i]);
}

void CameraForcedMovement::SetHeroItemUseBlocked(bool blocked) {
    // The hero is looked up on each call; without a hero or path mover nothing happens.
    const PlayerCharacter* hero = PlayerCharacter::Find(GetWorld());
    if (PathMover* mover = hero ? hero->PathMover() : nullptr)
        mover->DisableInputWithItemUsage = blocked;
}

void CameraForcedMovement::Describe(vg::TypeBuilder<CameraForcedMovement>& t) {
    t.Field("GoTos", &CameraForcedMovement::GoTos);
    t.Field("lerpSpeed", &CameraForcedMovement::lerpSpeed);
    t.Field("SpeedDecay", &CameraForcedMovement::SpeedDecay);
    t.Field("MinSpeed", &CameraForcedMovement::MinSpeed);
    t.Field("stoppingDistance", &CameraForcedMovement::stoppingDistance);
    t.Field("ReachedPointDelay", &CameraForcedMovement::ReachedPointDelay);
    t.Field("DisablePlayerMovementOnMove", &CameraForcedMovement::DisablePlayerMovementOnMove);
    t.Field("QueueMovement", &CameraForcedMovement::QueueMovement);
    t.Field("TriggerNextMovementAt", &CameraForcedMovement::TriggerNextMovementAt);
    t.Field("TriggerMovemementTowards", &CameraForcedMovement::TriggerMovemementTowards);
    t.Field("_Moving", &CameraForcedMovement::_Moving);
    t.Field("_LerpProg", &CameraForcedMovement::_LerpProg);
    t.Field("_ActualSpeed", &CameraForcedMovement::_ActualSpeed);
    t.Field("_DelayTimer", &CameraForcedMovement::_DelayTimer);
    t.Field("_Delay", &CameraForcedMovement::_Delay);
    t.Field("_CheckQueue", &CameraForcedMovement::_CheckQueue);
    t.Method("MoveCameraTo", &CameraForcedMovement::MoveCameraTo);
}

}  // namespace veldgrim

using veldgrim::CameraForcedMovement;

VG_COMPONENT(CameraForcedMovement, vg::Component) { CameraForcedMovement::Describe(t); }
