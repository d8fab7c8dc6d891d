#pragma once
// The castle wheels' water: after every wheel turn it checks the pipes of the main path, and once
// each stands in its target state the water flows and the wheels are switched off.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Animator;
}  // namespace vg

namespace veldgrim {

class RotatedPipe;
class SpinningWheel;

class PipesController : public vg::Component {
  public:
    static constexpr const char* _WaterFlowString = "WaterFlow";
    static constexpr const char* _WaterSoundString = "WaterSound";

    void Verify();
    bool Flowing() const { return _Flowing; }

    void Start() override;
    void OnDestroy() override;

  private:
    friend struct PipesControllerDescription;
    vg::Ref<vg::Animator> _WaterAnimator;
    vg::Ref<vg::SceneObject> _Bubbles;
    std::vector<vg::Ref<RotatedPipe>> _MainPathPipes;
    std::vector<vg::Ref<SpinningWheel>> _SpinningWheels;
    std::vector<vg::Event<>::Id> _Handlers;
    bool _Flowing = false;
};

}  // namespace veldgrim
