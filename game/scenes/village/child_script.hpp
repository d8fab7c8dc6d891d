#pragma once
// A village child the hero can poke, and the relay that lets the animation events of a child's
// body reach the scripts on the child himself.
#include <string>

#include "engine/core/component.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class ChildScript : public UsableItem {
  public:
    void Use() override;
};

class ChildTriggerer : public vg::Component {
  public:
    // Animation event: the message goes up the hierarchy.
    void TriggerEventInParent(const std::string& name);
};

}  // namespace veldgrim
