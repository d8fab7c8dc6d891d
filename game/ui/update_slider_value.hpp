#pragma once
// A volume slider of the settings: filled from the saved level whenever it is shown (with the
// samples muted, so opening the settings is silent), and once the finger is lifted after a change
// it applies the level through the interface, which plays the sample, and saves.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class UIController;

class UpdateSliderValue : public vg::Component {
  public:
    vg::Ref<veldgrim::UIController> UI;
    bool IsSound = false;
    bool IsMusic = false;
    bool IsSpeech = false;

    void OnPointerLifted();

    void Awake() override;
    void OnEnable() override;
};

}  // namespace veldgrim
