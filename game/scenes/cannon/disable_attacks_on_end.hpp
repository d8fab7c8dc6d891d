#pragma once
// The battery's attackers: each `DisableThisAttack` withdraws when told to (its animation ends in
// `Gone`, which hides it and may open a way); once the last has gone the scene is finished.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class Edge;

class DisableThisAttack : public vg::Component {
  public:
    bool Disabled = false;
    vg::Ref<Edge> WayToOpen;

    void Disable();
    // Animation event at the end of its retreat.
    void Gone();
};

class DisableAttacksOnEnd : public vg::Component {
  public:
    std::vector<vg::Ref<DisableThisAttack>> Attacks;
    vg::Ref<Edge> EdgeToActivate;

    void DisableAttacks();
    void Update() override;
    bool Waiting() const { return _Waiting; }

  private:
    friend struct DisableAttacksOnEndDescription;
    bool _Waiting = false;
};

}  // namespace veldgrim
