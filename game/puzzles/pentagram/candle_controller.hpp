#pragma once
// A spot on the pentagram board where the hero stands a candle; CandleReady once it stands.
#include <string>

#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class CandleController : public UsableItem {
  public:
    static constexpr const char* kCandle = "CandleToPickUp";
    static constexpr const char* kSound = "PutSound";

    bool CandleReady = false;
    std::string AnimType = "PutMed";

    bool IsActive() const override;
    void Use() override;
    // Animation event: the candle stands.
    void CandleOn();
};

}  // namespace veldgrim
