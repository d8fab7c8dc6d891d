#pragma once
// Gives items some seconds after it is created, then goes away a frame later.
#include <string>

#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class ItemGiver : public UsableItem {
  public:
    int ItemQuantity = 0;  // 0 gives one
    std::string ItemToGive;

    bool GaveItem() const { return _GaveItem; }

    void Update() override;

  private:
    friend struct ItemGiverDescription;
    void Give();

    float _ItemGiveDelay = 2.0f;
    float _Timer = 0;
    bool _GaveItem = false;
};

}  // namespace veldgrim
