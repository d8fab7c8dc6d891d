#pragma once
// A control panel's number, stepped round 0 … `MyMax` by its buttons. It drives the aiming
// cannon's barrel angle or the spyglass' symbol at once; its own picture follows `ClickDelay`
// later.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class SpriteRenderer;
}

namespace veldgrim {

class CannonLever;
class ControlPanelButton;
class SpyGlassScript;

class PanelDisplay : public vg::Component {
  public:
    int MyMax = 3;
    float ClickDelay = 0.5f;
    int MyCurrentNum = 0;
    int MyTargetNum = 0;
    std::vector<vg::Ref<vg::SpriteRenderer>> MySymbols;
    vg::Ref<ControlPanelButton> SettingButton;
    vg::Ref<SpyGlassScript> Spyglass;
    vg::Ref<vg::SceneObject> CannonBarrel;
    vg::Ref<CannonLever> CannonLever;

    void ButtonClicked(bool IsPositive);
    void Update() override;
    // The number whose picture shows; -1 before the first.
    int Shown() const { return _Shown; }

  private:
    friend struct PanelDisplayDescription;
    bool _RefreshDisplay = true;
    float _Timer = 0;
    int _Shown = -1;
};

}  // namespace veldgrim
