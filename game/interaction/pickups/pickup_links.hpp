#pragma once
// What pickups and collectables ask of subsystems that are built elsewhere: the coin stack of the
// inventory bar, the on-screen collectable indicator and the altar of the last scene. Their
// classes implement these interfaces; until one does, the caller finds no implementer and skips
// that step.
#include <string>
#include <vector>

namespace veldgrim {

// Stacks several items into one coin item in the bar (InventoryCoinHack).
class CoinStack {
  public:
    virtual ~CoinStack() = default;
    virtual void Collect(const std::vector<std::string>& items) = 0;
    virtual void ShowOne() = 0;
};

// Flashes on screen when a collectable is found (ArtemisiaIndicator).
class CollectableIndicator {
  public:
    virtual ~CollectableIndicator() = default;
    virtual void Trigger() = 0;
};

// The altar that brews the potion of the last scene (MakePotion).
class PotionAltar {
  public:
    virtual ~PotionAltar() = default;
    virtual bool BasicPotionIngredients() const = 0;
};

}  // namespace veldgrim
