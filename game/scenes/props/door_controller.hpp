#pragma once
// A door that lets the hero through only while he carries `KeyItem`; without it a tap makes him
// shrug. It sits beside the reaction that acts on the door (the scene's finish) as its condition.
#include <string>

#include "game/scenes/props/prop_reaction.hpp"

namespace veldgrim {

class DoorController : public PropReaction {
  public:
    std::string KeyItem = "Key";

    bool IsActive() const override;
};

}  // namespace veldgrim
