#pragma once
// The seconds left of the hint button's cooldown, drawn over the faded button so the player sees
// when the hint comes back instead of a button that is simply gone. Empty while the hint is ready.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Image;
class Text;
}  // namespace vg

namespace veldgrim {

class InteractionButton;

class HintCountdown : public vg::Component {
  public:
    vg::Ref<InteractionButton> _Button;
    // Found on the same object when not set.
    vg::Ref<vg::Text> _Text;
    // The disc behind the seconds, shown while they count; optional.
    vg::Ref<vg::Image> _Ring;

    // Whole seconds left, rounded up; 0 when no cooldown runs.
    int SecondsLeft();

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace veldgrim
