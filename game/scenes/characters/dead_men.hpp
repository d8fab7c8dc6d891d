#pragma once
// The drowned men in the water: cut loose with the sword, they fall or float off and wake the
// monster below.
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class DeadManBase : public UsableItem {
  public:
    static constexpr const char* kSword = "Sword";

    // The sword is selected.
    bool IsActive() const override;
    // Animation event: fires "Swim" on "Monster".
    virtual void Floating();
};

// Cut loose, he falls ("Fall" on himself).
class DeadMan : public DeadManBase {
  public:
    void Use() override;
};

// The hero cuts him loose ("Cut"); once he floats, he takes no more taps.
class DeadMan1 : public DeadManBase {
  public:
    void Use() override;
    void Floating() override;
};

}  // namespace veldgrim
