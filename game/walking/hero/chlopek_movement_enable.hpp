#pragma once
// Animation events that hand the hero's walking over to an animation and back: each sends its
// message up the hierarchy, where the hero's mover receives it.
#include "engine/core/component.hpp"

namespace veldgrim {

class ChlopekMovementEnable : public vg::Component {
  public:
    bool check = false;
    bool MovementEnabled = true;

    void EnableCharacterMovement();
    void DisableCharacterMovement();
    void SwitchCharacterMovementEnable();
    void StartRootMotion();
    void StopRootMotion();

  private:
    void Relay(const char* message);
};

}  // namespace veldgrim
