#pragma once
// The mask wall's rule: the masks of the target set chosen in any order, each once, open the black
// gate and close the close-up; a mask outside the set, or one chosen twice, throws the whole choice
// away.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class CameraForcedMovement;
class MiniSceneController;
class TheMaskScript;

class CheckMasks : public vg::Component {
  public:
    static constexpr const char* kGateObject = "TheBlackGate";
    static constexpr const char* kGateTrigger = "OPEN THA GATE";
    static constexpr const char* kGateSound = "GateOpenSound";
    static constexpr float kFinishDelay = 1.5f;

    bool IsRight = false;
    std::vector<vg::Ref<TheMaskScript>> Masks;
    bool MiniSceneStarted = false;
    vg::Ref<MiniSceneController> MiniScene;
    int TargetMaskCheckNum = 0;
    vg::Ref<TheMaskScript> MaskCheck;
    std::vector<vg::Ref<TheMaskScript>> MaskTable;
    int MaskCheckNum = 0;
    vg::Ref<vg::SceneObject> MiniSceneObject;
    vg::Ref<CameraForcedMovement> forceCamera;

    // Counts MaskCheck or resets the choice; schedules the finish once the set is chosen.
    void Check();
    void Reset();
    void FinishThisScene();

    // The set is chosen and the gate opens (or has opened): presses no longer count.
    bool Solved() const { return _Solved; }

    void Start() override;
    void OnDestroy() override;

  private:
    friend struct CheckMasksDescription;
    bool InTargetSet(const TheMaskScript& mask) const;
    bool TargetChosen() const;
    void Unsubscribe();

    bool _Solved = false;
    vg::Ref<MiniSceneController> _Subscribed;
    vg::Event<>::Id _StartHandler = 0;
    vg::Event<>::Id _EndHandler = 0;
};

}  // namespace veldgrim
