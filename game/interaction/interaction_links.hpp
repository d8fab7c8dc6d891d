#pragma once
// What clickables ask of subsystems that later issues build. Their classes implement these
// interfaces; until one does, a clickable finds no implementer and goes its ordinary way.
namespace veldgrim {

// A socket that takes an inventory item dropped on it (CoinSlot). A drop on its object goes to
// its press handler instead of the clickable's own rules.
class DroppedItemReceiver {
  public:
    virtual ~DroppedItemReceiver() = default;
    virtual void OnItemDropped() = 0;
};

}  // namespace veldgrim
