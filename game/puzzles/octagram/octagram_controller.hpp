#pragma once
// A board of holes: pin holes and symbol holes. After every symbol change it checks the board;
// when exactly the right holes hold the right symbols it hands out the configured reward, and a
// later change that breaks the board withdraws the altar flag again.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"

namespace vg {
class Collider2D;
}  // namespace vg

namespace veldgrim {

class OctagramHole;
class OctagramStart;

class OctagramController : public vg::Component {
  public:
    static constexpr const char* kRewardSound = "BigClickSound";
    static constexpr const char* kFinishObject = "Finish";
    static constexpr int kWeirdSortingRaise = 150;

    std::vector<vg::Ref<OctagramHole>> Holes;
    std::vector<vg::SpritePtr> Pins;
    bool WeirdSorting = false;
    bool EnablesColliders = true;
    bool CheckWrongPins = true;
    std::string ObjectToSet = "PoisonAltar";
    std::string BoolToSet = "PentagramTwoReady";
    bool SetBoolIndependent = false;
    bool UnreadyMe = true;
    std::string MessageToSet;
    bool ActivatesObject = false;
    vg::Ref<vg::SceneObject> ObjectToActivate;
    bool EndOnFinish = false;
    vg::Ref<OctagramStart> MyEnd;
    bool FinishOnFinish = false;
    bool BirdSounds = false;
    vg::Ref<vg::SceneObject> SoundsOne;
    vg::Ref<vg::SceneObject> SoundsTwo;
    bool DeactivatesObjects = false;
    vg::Ref<vg::SceneObject> ObjToDeactivate;
    bool DeactivatesColliders = false;
    std::vector<vg::Ref<vg::Collider2D>> CollidersToDeactivate;

    // The first board in the scene, the one holes and starters belong to.
    static OctagramController* Find(vg::World& world);

    // Checks every hole in order; runs the reward when all pass, withdraws it when a finished
    // board fails.
    void SpecialCheck();
    void OnFinish();
    void UnReadyMe();
    void EnableColliders(bool activation);
    bool Ready() const { return _Ready; }

    void Start() override;

  private:
    friend struct OctagramControllerDescription;
    void SetAltarBool(bool value) const;

    bool _Ready = false;
};

}  // namespace veldgrim
