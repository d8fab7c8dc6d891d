#pragma once
// The pentagram board ("LeftPentagram"): when all four rings show the same setting it sets the
// altar's "PentagramOneReady", lets the skull fade away and stops the rings taking taps.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Animator;
class Collider2D;
}  // namespace vg

namespace veldgrim {

class PentagramCircleController;

class LeftPentagramController : public vg::Component {
  public:
    static constexpr const char* kAltarObject = "PoisonAltar";
    static constexpr const char* kAltarBool = "PentagramOneReady";
    static constexpr const char* kSound = "BigClickSound";

    bool GoodPosition = false;
    std::vector<vg::Ref<PentagramCircleController>> MyCircles;
    std::vector<int> CircleNum;
    vg::Ref<vg::SceneObject> ObjToDeactivate;
    std::vector<vg::Ref<vg::Collider2D>> CollsToDeactivate;

    void UpdateState();

    void Start() override;

  private:
    friend struct LeftPentagramControllerDescription;
    vg::Ref<vg::Animator> _PoisonAltar;
};

}  // namespace veldgrim
