#pragma once
// The hunk of meat hanging in the cave: the hero cuts off a piece whenever his hands are free of
// meat, so bait the spiders ate can always be laid again.
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class MeatHook : public UsableItem {
  public:
    static constexpr const char* kMeat = "Meat";
    static constexpr const char* kPoisonedMeat = "PoisonedMeat";
    static constexpr const char* kSound = "PickUpSound";

    bool IsActive() const override;
    void Use() override;
};

}  // namespace veldgrim
