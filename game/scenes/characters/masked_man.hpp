#pragma once
// The masked man: the hero acts on him, the mask falls, and his sword can then be taken.
#include <string>

#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class MaskedMan : public UsableItem {
  public:
    std::string animtype;

    // The hero's `animtype` with "MaskedManMask" as the object it acts on.
    void Use() override;
    // Animation event: the clickable "MaskedManSword" takes taps, and a mask sound plays.
    void Maskfallen();
};

}  // namespace veldgrim
