#pragma once
// A small window on the clock face that tells the two halves of the day apart: a sun before
// noon, a moon from noon on. A hand alone shows 6 and 18 alike; only one of them is the target.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class KluczeSceneLogic;

class ClockHalfDay : public vg::Component {
  public:
    vg::Ref<KluczeSceneLogic> Logic;
    // The target's half of the day rather than the moving hand's.
    bool ShowsTarget = false;
    vg::Ref<vg::SceneObject> Sun;
    vg::Ref<vg::SceneObject> Moon;

    // 24 is past noon, unlike 0.
    static bool IsAfternoon(float value) { return value >= 12; }

    void Update() override;
};

}  // namespace veldgrim
