#pragma once
// A basket hanging out of reach: the hero knocks it down with the twig.
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class BasketScript : public UsableItem {
  public:
    static constexpr const char* kTwig = "Twig";
    static constexpr const char* kSound = "ItemPickUpSound";

    bool IsActive() const override;
    void Use() override;
};

}  // namespace veldgrim
