#pragma once
// The village: while the forked twig is the selected item the hero carries it as a dowsing rod,
// and every quarter of a second the rod is told the weight of the hole it is over.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class DowsingRod;
class NearestObjToTarget;
class WaterHole;

class WioskaSceneLogic : public vg::Component {
  public:
    static constexpr const char* kRodItem = "Twig2";
    static constexpr float kFirstCheck = 0.5f;
    static constexpr float kCheckEvery = 0.25f;

    static inline vg::Ref<WioskaSceneLogic> Instance;

    bool IsWaterRodInUse() const { return _IsWaterRodInUse; }
    WaterHole* NearestHole() const { return _NearestHoleObj.Get(); }
    DowsingRod* Rod() const { return _DowsingRod.Get(); }
    // The twig is used up: the rod goes for good.
    void PutRodAway();
    // The repeated check, bound by name.
    void CheckForWater();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    friend struct WioskaSceneLogicDescription;
    void StartChecking();
    void ShowRod(bool shown);

    vg::Ref<NearestObjToTarget> _NearestObjToTarget;
    bool _IsWaterRodInUse = false;
    vg::Ref<WaterHole> _NearestHoleObj;
    vg::Ref<DowsingRod> _DowsingRod;
    vg::Ref<vg::SceneObject> _CurrentNearestObj;
    bool _Started = false;
    bool _RodPutAway = false;
};

}  // namespace veldgrim
