#pragma once
// The boatman's palm: the coin dropped into it pays the crossing, and from then on he watches for
// the coffin to be swung over his boat.
#include <string>

#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class BoatManScript;

class FinalCoinSlot : public UsableItem {
  public:
    static constexpr const char* kBoatManTorso = "BoatManTorso";
    static constexpr const char* kCoinSound = "CoinSound";

    vg::Ref<BoatManScript> Man;
    std::string CoinNeeded;

    bool IsActive() const override;
    void Use() override;
};

}  // namespace veldgrim
