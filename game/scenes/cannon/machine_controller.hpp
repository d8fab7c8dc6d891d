#pragma once
// The spyglass' carriage on its rail: it rolls to the point of the number its panel shows.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class PanelDisplay;

class MachineController : public vg::Component {
  public:
    std::vector<vg::Ref<vg::SceneObject>> MyGoTos;
    int MyNum = 0;
    int MyCurrentNum = 0;
    vg::Ref<PanelDisplay> ConnectedPanel;

    void Check() { _CheckPosition = true; }
    void Update() override;

  private:
    friend struct MachineControllerDescription;
    bool _CheckPosition = true;
};

}  // namespace veldgrim
