#pragma once
// The fish to be cut for a meal: the hero pokes it with the knife held out.
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class MealFish : public UsableItem {
  public:
    static constexpr const char* kKnife = "Knife1";
    static constexpr const char* kSound = "ItemPickUpSound 2";

    // The knife is selected.
    bool IsActive() const override;
    // "PokeMed" at the object "FishEatable", with the sound at the poke.
    void Use() override;
};

}  // namespace veldgrim
