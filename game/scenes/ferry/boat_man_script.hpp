#pragma once
// The boatman by the landing. Paid his coin, he watches the coffin contraption: once the chained
// coffin hangs over his boat at the left bank he takes it aboard, the camera turns to him, and the
// way to the finish opens.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Animator;
class Collider2D;
}  // namespace vg

namespace veldgrim {

class BoatScript;
class CameraForcedMovement;
class CoffinLever;

class BoatManScript : public vg::Component {
  public:
    static constexpr const char* kOverBoatState = "IdleOverBoat";
    static constexpr int kCameraOnBoatman = 2;
    static constexpr float kBoatDelayAfterCoffin = 3.0f;
    static constexpr const char* kCoffinSound = "CoffinSound";

    vg::Ref<vg::SceneObject> Coffin;
    vg::Ref<vg::SceneObject> CoffinMine;
    bool CheckIfCoined = false;
    // Shown once the chains hold the coffin: only a chained coffin can be taken.
    vg::Ref<vg::SceneObject> Chains;
    vg::Ref<vg::Animator> CoffinContraption;
    vg::Ref<vg::Collider2D> Finish;
    vg::Ref<BoatScript> Boat;
    vg::Ref<vg::SceneObject> ChainsToDisable;
    vg::Ref<CameraForcedMovement> Camera;
    vg::Ref<CoffinLever> Lever;

    bool CoffinOverBoat() const;
    bool CoffinMounted() const;
    bool TakingCoffin() const { return _Check; }

    // Animation events.
    void TakeCoffin();
    void FinishScene();
    void KillMePls();

    void Update() override;

  private:
    friend struct BoatManScriptDescription;
    void StartTaking();

    float _Timer = 0;
    float _Delay = 1.0f;
    bool _Check = false;
    bool _CheckDone = true;
};

}  // namespace veldgrim
