#pragma once
// Sensors of the chase tracks and the animation events that walk a character.
#include <string>

#include "engine/core/component.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

class EndOfPathDeactivator : public vg::Component {
  public:
    void OnTriggerEnter2D(vg::Collider2D& other) override;
    void OnCollisionEnter2D(const vg::Collision2D& collision) override;
};

class SnapMoveGoToSwitcher : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> GoTo;
    vg::Ref<vg::SceneObject> NextOne;
    vg::Ref<vg::SceneObject> Manager;

    void OnTriggerEnter2D(vg::Collider2D& other) override;
    void OnCollisionEnter2D(const vg::Collision2D& collision) override;

  private:
    void Passed(const vg::SceneObject& other);
};

// The escape sequence's lane listener (Gameloop, built with that scene).
class PlayerLaneListener {
  public:
    virtual ~PlayerLaneListener() = default;
    virtual void SetPlayerPos(int track) = 0;
};

class TellPlayerPosition : public vg::Component {
  public:
    vg::Ref<PlayerLaneListener> Manager;
    int TrackNo = 0;

    void OnTriggerEnter2D(vg::Collider2D& other) override;
};

class GoToFromAnimation : public vg::Component {
  public:
    PathMover::DestinationDirection DirectionToFace = PathMover::DestinationDirection::Free;
    vg::Ref<vg::SceneObject> PositionToGoTo;

    // Animation event: walks the parent's character to PositionToGoTo.
    void MoveParent();
    void Start() override;

  private:
    friend struct GoToFromAnimationDescription;
    vg::Ref<vg::SceneObject> _Parent;
};

class PlayerDragScript : public vg::Component {
  public:
    void DragsThings();
    void DragElement() {}
};

}  // namespace veldgrim
