#pragma once
// Objects that start their cutscene animation as soon as the scene starts them.
#include "engine/core/component.hpp"

namespace veldgrim {

// Sets "Cutscene" true on its animator.
class CannibalCutscene : public vg::Component {
  public:
    void Start() override;
};

// Fires "IsCutscene" on its animator.
class CutsceneFennickTrigger : public vg::Component {
  public:
    void Start() override;
};

// Fires "WejscieBlanki" on its animator.
class WejscieBlankiControler : public vg::Component {
  public:
    void Start() override;
};

}  // namespace veldgrim
