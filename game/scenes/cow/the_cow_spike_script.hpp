#pragma once
// The chain spike driven into the contraption once the cow stands under it (stages 3 and 4).
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class CowWalks;

class TheCowSpikeScript : public UsableItem {
  public:
    static constexpr const char* kSpike = "CowSpike";
    static constexpr float kShowChainDelay = 1.2f;

    vg::Ref<CowWalks> TheCow;
    bool ChainPlaced = false;

    bool IsActive() const override;
    void Use() override;
    void ShowChain();
};

}  // namespace veldgrim
