#pragma once
// The captain holding the sword's handle: the hero takes it from him.
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class Captain : public UsableItem {
  public:
    static constexpr const char* kSound = "SwordHiltSound";

    // The object "SwordHandle" goes into the inventory at the hero's high reach.
    void Use() override;
};

}  // namespace veldgrim
