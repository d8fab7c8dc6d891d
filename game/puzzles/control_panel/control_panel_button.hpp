#pragma once
// An up or down button of a control panel by the aiming cannon.
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class MachineController;
class PanelDisplay;

class ControlPanelButton : public UsableItem {
  public:
    static constexpr const char* kSound = "ClickSound";

    bool Angles = false;  // this panel sets the barrel's angle, else the spyglass' symbol
    bool IsUpButton = false;
    vg::Ref<PanelDisplay> MyPanel;
    vg::Ref<MachineController> Machine;

    void Start() override;
    void Use() override;
};

}  // namespace veldgrim
