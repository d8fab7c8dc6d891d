/*
 * Drives scene machinery through positions, sprite flips and activation. MachineMovement,
 * CanisterLook and SpecialTrackersController work each frame in Update, while PieceCreator and
 * BallSwapper act once per call. MoveTo only records a target index, which Update then travels
 * towards until it arrives.
 */
#include "game/scenes/props/machines.hpp"

#include <glm/glm.hpp>

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace veldgrim {

void MachineMovement::MoveTo(int point) {
    // An index out of range or an empty point is ignored and any move under way goes on: with
    // three points, 0 to 2 are accepted.
    if (point >= 0 && point < static_cast<int>(Points.size()) && Points[static_cast<size_t>(point)])
        _Target = point;
}

void MachineMovement::Update() {
    if (_Target < 0) return;
    // The index was checked in MoveTo only, so Points must not shrink during a move.
    const vg::SceneObject* point = Points[static_cast<size_t>(_Target)].Get();
    if (!point) {
        _Target = -1;
        return;
    }
    const glm::vec3 here = GetTransform().Position();
    const glm::vec3 there = point->GetTransform().Position();
    const glm::vec3 way = there - here;
    const float step = Speed * GetWorld().GetTime().deltaTime;
    // Landing exactly avoids overshooting, and keeps a zero distance away from normalize. With a
    // step of 0.2, a gap of 0.15 ends the move and a gap of 0.5 shrinks to 0.3.
    if (glm::length(way) <= step) {
        GetTransform().SetPosition(there);
        _Target = -1;
    } else {
        GetTransform().SetPosition(here + glm::normalize(way) * step);
    }
}

void CanisterLook::Update() {
    const vg::SceneObject* tracked = Tracked.Get();
    auto* renderer = GetComponent<vg::SpriteRenderer>();
    // Flips when the target lies on the side the sprite isn't drawn facing: target left and
    // FacesRight true gives a flip, as does target right and FacesRight false.
    if (tracked && renderer)
        renderer->FlipX =
            (tracked->GetTransform().Position().x < GetTransform().Position().x) == FacesRight;
}

void SpecialTrackersController::Start() {
    _StartX.clear();
    // An empty tracker still gets an entry, so both lists share the same indexes.
    for (const auto& tracker : Trackers)
        _StartX.push_back(tracker ? tracker->GetTransform().Position().x : 0.0f);
}

void SpecialTrackersController::Update() {
    const vg::SceneObject* tracked = Tracked.Get();
    if (!tracked) return;
    for (size_t i = 0; i < Trackers.size() && i < _StartX.size(); ++i) {
        vg::SceneObject* tracker = Trackers[i].Get();
        if (!tracker) continue;
        glm::vec3 at = tracker->GetTransform().Position();
        // Measured from the starting x, so the shift never builds up. With a start of 10 and a
        // Reach of 1, a target at 4 gives 9 and a target at 10 or beyond gives 11.
        at.x = _StartX[i] + (tracked->GetTransform().Position().x < _StartX[i] ? -Reach : Reach);
        tracker->GetTransform().SetPosition(at);
    }
}

void PieceCreator::Create() {
    // Each call shows the first inactive piece in list order; once all are active, nothing
    // happens.
    for (const auto& piece : Pieces)
        if (piece && !piece->ActiveSelf()) {
            piece->SetActive(true);
            return;
        }
}

void BallSwapper::Swap() {
    vg::SceneObject* first = First.Get();
    vg::SceneObject* second = Second.Get();
    if (!first || !second) return;
    // Kept because the next line overwrites the first object's position.
    const glm::vec3 at = first->GetTransform().Position();
    first->GetTransform().SetPosition(second->GetTransform().Position());
    second->GetTransform().SetPosition(at);
}

VG_COMPONENT(MachineMovement, vg::Component) {
    t.Field("Points", &MachineMovement::Points);
    t.Field("Speed", &MachineMovement::Speed);
    t.Method("MoveTo", &MachineMovement::MoveTo);
}
VG_COMPONENT(PlatformController, MachineMovement) {
    t.Method("Raise", &PlatformController::Raise);
    t.Method("Lower", &PlatformController::Lower);
}
VG_COMPONENT(CanisterLook, vg::Component) {
    t.Field("Tracked", &CanisterLook::Tracked);
    t.Field("FacesRight", &CanisterLook::FacesRight);
}
VG_COMPONENT(SpecialTrackersController, vg::Component) {
    t.Field("Trackers", &SpecialTrackersController::Trackers);
    t.Field("Tracked", &SpecialTrackersController::Tracked);
    t.Field("Reach", &SpecialTrackersController::Reach);
}
VG_COMPONENT(PieceCreator, vg::Component) {
    t.Field("Pieces", &PieceCreator::Pieces);
    t.Method("Create", &PieceCreator::Create);
}
VG_COMPONENT(BallSwapper, vg::Component) {
    t.Field("First", &BallSwapper::First);
    t.Field("Second", &BallSwapper::Second);
    t.Method("Swap", &BallSwapper::Swap);
}

}  // namespace veldgrim
