#pragma once
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class Animator;
}  // namespace vg

namespace veldgrim {

// The water effects of a solved board: the flow starts and flushes, and when it stops the plank
// behind it takes taps.
class PuzzleCompletion : public UsableItem {
  public:
    static constexpr const char* _FlowString = "Flow";
    static constexpr const char* _FlushString = "Flush";

    vg::Ref<vg::SceneObject> _PlankContainer;
    vg::Ref<vg::Animator> _WaterFlowAnimator;
    vg::Ref<vg::Animator> _FirstWaterAnimator;

    void WaterFall();
    void TriggerEffect() { WaterFall(); }
    void StopWaterFall();
    // The plank takes taps.
    void CompleteEffect();
    void DisableSelf();
};

}  // namespace veldgrim
