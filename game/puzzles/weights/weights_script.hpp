#pragma once
// The first time the hero holds a weight the stock's picture drops it; the last stone also opens
// the ways that were closed until then.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Animator;
}  // namespace vg

namespace veldgrim {

class WeightsScript : public vg::Component {
  public:
    static constexpr const char* kOpenedEdges[] = {"Edge (6)", "Edge (9)"};

    bool LastStone = false;
    vg::Ref<vg::Animator> WeightsAnimator;  // the animator of "Weights"

    // Animation event.
    void OnHold();

    bool EverHold() const { return _EverHold; }

    void Start() override;

  private:
    friend struct WeightsScriptDescription;
    bool _EverHold = false;
};

}  // namespace veldgrim
