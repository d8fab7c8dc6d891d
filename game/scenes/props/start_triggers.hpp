#pragma once
// Scene cues that set one animation off on their own object as the scene starts (the hero at the
// castle's hut, at the gate, before the fish).
#include <string>

#include "engine/core/component.hpp"

namespace veldgrim {

class StartTrigger : public vg::Component {
  public:
    std::string Trigger;

    void Start() override;
};

class DomekZamekPlayerTrigger : public StartTrigger {
  public:
    DomekZamekPlayerTrigger() { Trigger = "domekZamek"; }
};

class WejscieDoBramyTrigger : public StartTrigger {
  public:
    WejscieDoBramyTrigger() { Trigger = "wejscieDoBramy"; }
};

class DojscieDoRybyControler : public StartTrigger {
  public:
    DojscieDoRybyControler() { Trigger = "dojscieDoRyby"; }
};

}  // namespace veldgrim
