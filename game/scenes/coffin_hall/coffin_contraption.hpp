#pragma once
// The stone coffin over the stairway down. Pinned by the wheel lift's press, it only shudders when
// pushed; once the lift is completed it slides aside and the stairs come out.
#include "engine/core/ref.hpp"
#include "game/scenes/props/prop_reaction.hpp"

namespace vg {
class Animator;
}  // namespace vg

namespace veldgrim {

class DrawBridgeController;
class Edge;

class CoffinContraption : public PropReaction {
  public:
    static constexpr const char* kStuckSound = "CoffinStuckSound";
    static constexpr const char* kMoveSound = "CoffinSlideSound";
    static constexpr const char* kPush = "PushMed";

    vg::Ref<DrawBridgeController> Lift;
    vg::Ref<vg::Animator> ContraptionAnimator;  // "MoveImpossible" and "Move"
    vg::Ref<Edge> Stairway;
    vg::Ref<vg::SceneObject> Stairs;  // shown once the coffin moved

    bool Moved() const { return _Moved; }

    void Use() override;

  private:
    friend struct CoffinContraptionDescription;
    bool _Moved = false;
};

}  // namespace veldgrim
