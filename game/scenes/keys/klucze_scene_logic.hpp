#pragma once
// The keys scene: a clock whose hand follows the weights on the scale's bowls. Each bowl adds its
// weight times its position's factor to the start hour; when the hand lands exactly on the target
// hour the weight drops, the clock breaks and frees the way on.
#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class BowlScript;
class ScaleController;

class KluczeSceneLogic : public vg::Component {
  public:
    static inline vg::Ref<KluczeSceneLogic> Instance;

    float StartClockValue = 0;
    float FinalClockValue = 0;
    float BowlWeight = 1;
    float WhiteEggWeight = 1;
    float BlackEggWeight = 2;
    std::vector<float> bowlWeightMods = {3, 2, -2, -3};
    std::vector<vg::Ref<BowlScript>> BowlList;
    vg::Ref<vg::SceneObject> WeightGO;
    vg::Ref<vg::SceneObject> MovableClockHandGO;
    vg::Ref<vg::SceneObject> FinalClockHandGO;
    vg::Ref<ScaleController> ScaleControllerObj;
    // Shown once the clock has broken: the way on it frees.
    vg::Ref<vg::SceneObject> FreedWayGO;

    float CurrentClockValue() const { return _CurrentClockValue; }
    // The hand's angle for a clock value: a turn every twelve hours, clockwise.
    static float HandAngle(float value);

    void UpdateClock();
    void SetClockHands();
    void RotateClockHand(vg::SceneObject* target, float rotationValue, float duration);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    friend struct KluczeSceneLogicDescription;
    void TryBreakClock();

    float _CurrentClockValue = 0;
};

}  // namespace veldgrim
