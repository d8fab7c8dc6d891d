#pragma once
// Watches the three gear-driven pipe sections. Once each has been switched since the last check,
// it tests them every `delay` seconds; when all three stand right the water flows, the controls
// are switched off and checking stops for good.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Animator;
class BoxCollider2D;
}  // namespace vg

namespace veldgrim {

class GearsAndPipesScript;

class PipeChecker : public vg::Component {
  public:
    static constexpr const char* kObjectName = "PipeChecker";
    static constexpr const char* kWaterTrigger = "WaterFlow";
    static constexpr const char* kWaterSound = "WaterSound";
    static constexpr const char* kBubbles = "Bubbles";
    static constexpr size_t kSections = 3;

    std::vector<vg::Ref<GearsAndPipesScript>> Pipe;
    bool Checking = true;
    std::vector<vg::Ref<vg::BoxCollider2D>> DeactivationTargets;
    vg::Ref<vg::Animator> Water;
    float delay = 0.2f;

    // Every section stands right.
    bool AllRight() const;

    void Update() override;

  private:
    friend struct PipeCheckerDescription;
    bool AllSwitched() const;
    void LetWaterFlow();

    float _Timer = 0.0f;
};

}  // namespace veldgrim
