#pragma once
// Scene cues that set one animation off on their own object as the scene starts (the hero at the
// castle's hut, at the gate, before the fish), and the moon that smiles when pressed.
#include <string>

#include "engine/core/component.hpp"
#include "game/scenes/props/prop_reaction.hpp"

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

class HappyMoonScript : public PropReaction {
  public:
    static constexpr const char* kMoon = "The Moon";

    void Use() override;
};

}  // namespace veldgrim
