#pragma once
// The bird on a perch: the hero pokes it from below and it spits.
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class SpittingBird : public UsableItem {
  public:
    // Fires "PokeHigh" on the object "Bird".
    void Use() override;
};

}  // namespace veldgrim
