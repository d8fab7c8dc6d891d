#pragma once
// A wheel of the wheel lift: each turn moves the lift by the wheel's step, a limited number of
// times until the wheels are reset. Its last turn shakes it; turned with no turns left it only
// creaks.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.hpp"
#include "game/scenes/props/prop_reaction.hpp"

namespace vg {
class Collider2D;
}  // namespace vg

namespace veldgrim {

class DrawBridgeController;

class DrawBridgeWheel : public PropReaction {
  public:
    static constexpr const char* kSound = "WheelRotate";
    static constexpr float kTurnAngle = 90;
    static constexpr float kTurnTime = 1;
    static constexpr float kShakeStep = 0.05f;
    static constexpr float kShakeReturn = 0.02f;
    static constexpr float kResetTime = 0.3f;

    int Movement = 1;
    int Charges = 1;
    vg::Ref<DrawBridgeController> Controller;
    std::vector<vg::Ref<vg::SceneObject>> Shakers;  // three points
    vg::Ref<vg::SceneObject> ReturnPos;

    int ChargeLeft() const { return _ChargeLeft; }
    // Its trigger area is off: taps no longer reach it.
    bool Locked() const;

    void Use() override;
    void ResetCharges();
    void DisableWheel();
    void ShakeMe();

    void Start() override;

  private:
    friend struct DrawBridgeWheelDescription;

    int _ChargeLeft = 0;
    float _StartingAngle = 0;
    vg::Ref<vg::Collider2D> _MyCollider;
};

}  // namespace veldgrim
