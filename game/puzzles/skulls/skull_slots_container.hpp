#pragma once
// The skull rack: tuned once every niche holds its own skull, and then locked.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class SkullSlot;

class SkullSlotsContainer : public vg::Component {
  public:
    std::vector<vg::Ref<SkullSlot>> Slots;
    bool Tuned = false;

    void CheckSlots();
};

}  // namespace veldgrim
