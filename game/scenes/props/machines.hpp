#pragma once
// The small machines and trackers: a part that travels between its points, a platform raised and
// lowered, a canister that looks towards what it tracks, pieces brought out one at a time and two
// balls that trade places, each at an animation event.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

// Travels at `Speed` units a second to the point an animation event picks from `Points`.
class MachineMovement : public vg::Component {
  public:
    std::vector<vg::Ref<vg::SceneObject>> Points;
    float Speed = 2;
    void MoveTo(int point);
    bool Arrived() const { return _Target < 0; }
    void Update() override;

  private:
    int _Target = -1;
};

// A platform on two points: 0 down, 1 up.
class PlatformController : public MachineMovement {
  public:
    void Raise() { MoveTo(1); }
    void Lower() { MoveTo(0); }
};

// Turns its picture towards `Tracked`, every frame (`FacesRight`: which way it is drawn).
class CanisterLook : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> Tracked;
    bool FacesRight = true;
    void Update() override;
};

// Its `Trackers` (eyes, pupils) lean `Reach` from where they started towards the side `Tracked`
// stands on, every frame.
class SpecialTrackersController : public vg::Component {
  public:
    std::vector<vg::Ref<vg::SceneObject>> Trackers;
    vg::Ref<vg::SceneObject> Tracked;
    float Reach = 0.1f;
    void Start() override;
    void Update() override;

  private:
    std::vector<float> _StartX;
};

// Brings out the next of its hidden `Pieces` at every animation event, until none is left.
class PieceCreator : public vg::Component {
  public:
    std::vector<vg::Ref<vg::SceneObject>> Pieces;
    void Create();
};

// Makes `First` and `Second` trade places at an animation event.
class BallSwapper : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> First;
    vg::Ref<vg::SceneObject> Second;
    void Swap();
};

}  // namespace veldgrim
