#pragma once
// The first scene's starting item: the hero begins it holding the seeds.
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class StartingInventoryScript : public UsableItem {
  public:
    static constexpr const char* kStartingItem = "Seeds";

    void Start() override;
};

}  // namespace veldgrim
