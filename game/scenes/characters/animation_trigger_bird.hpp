#pragma once
// The snared bird the hero frees with the sword: a two-handed cut whose blade stays stuck in the
// snare, so the sword is used up.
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
