#pragma once
// Sets the items that a scene starts with onto their slots, and can switch a trigger area on once
// any of its slots holds an item.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Collider2D;
}

namespace veldgrim {

class SlotForHeldItem;

class SlotAttachInitializer : public vg::Component {
  public:
    std::vector<vg::Ref<SlotForHeldItem>> SlotsToAttach;
    bool BasicVer = true;
    vg::Ref<vg::Collider2D> Collider;
    bool check = false;

    // Enables Collider when any of the slots holds an item.
    void CheckSlots();

    void Start() override;
    void Update() override;
};

}  // namespace veldgrim
