#pragma once
// A key lying in the scene: the hero bends down and takes it.
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class KeyScript : public UsableItem {
  public:
    static constexpr const char* kPickUpSound = "ItemPickUpSound 3";
    void Use() override;
};

}  // namespace veldgrim
