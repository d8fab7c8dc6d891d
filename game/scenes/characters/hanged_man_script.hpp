#pragma once
// The hanged man with a key on him: the hero pushes him, he swings, and the key falls free.
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class HangedManScript : public UsableItem {
  public:
    static constexpr const char* kSound = "ItemPickUpSound 4";

    vg::Ref<vg::Collider2D> Key;

    // "PushHigh" on "HangedMan", the sound, and the key takes taps.
    void Use() override;
    // Animation event: fires "KeyFall" on "KeyContainer".
    void IsPoked();
};

}  // namespace veldgrim
