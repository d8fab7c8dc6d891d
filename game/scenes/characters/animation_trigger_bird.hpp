#pragma once
// The bird the hero strikes with the sword: a two-handed cut that uses the sword up.
#include <string>

#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class AnimationTriggerBird : public UsableItem {
  public:
    static constexpr const char* kSword = "Sword";

    // The sword is selected.
    bool IsActive() const override;
    void Use() override;
    // Animation event.
    void MakeSound(const std::string& sound);
};

}  // namespace veldgrim
