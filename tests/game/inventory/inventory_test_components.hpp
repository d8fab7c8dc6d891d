#pragma once
// Stand-ins the inventory fixtures use: a combine object's reaction that wants one selected item,
// and a machine whose position a test sets.
#include <string>

#include "game/interaction/usable_item.hpp"
#include "game/inventory/inventory_showing_item.hpp"

namespace veldgrim::test {

class InventoryTestNeedsItem : public UsableItem {
  public:
    std::string Item;
    int uses = 0;
    bool IsActive() const override;
    void Use() override { ++uses; }
};

class InventoryTestMachine : public vg::Component, public ItemHoldingMachine {
  public:
    int Num = 0;
    int MyCurrentNum() const override { return Num; }
};

}  // namespace veldgrim::test
