#pragma once
// A cutscene text that climbs through its area on unscaled time. Its size, font size, line
// spacing, start offset and speed are tuning values, so testers can adjust them live.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class RectTransform;
}  // namespace vg

namespace veldgrim {

class TextScroller : public vg::Component {
  public:
    // The speed was tuned for a text moved on two interface passes a frame: it climbs at twice
    // ScrollSpeed units a second.
    static constexpr float kPassesPerFrame = 2.0f;

    vg::Ref<vg::RectTransform> _ScrollText;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace veldgrim
