#pragma once
// A lock the key opens: the closed door gives way to the open one and the pieces waiting behind
// it take taps.
#include <vector>

#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class SpriteRenderer;
}

namespace veldgrim {

class LockDoor : public UsableItem {
  public:
    static constexpr const char* kKey = "Key";
    static constexpr const char* kSound = "LockerSound";

    vg::Ref<vg::SpriteRenderer> OpenDoor;
    std::vector<vg::Ref<ClickableItem>> OctagramPieces;

    // The key is selected; the hands need not be empty.
    bool IsActive() const override;
    void Use() override;
};

}  // namespace veldgrim
