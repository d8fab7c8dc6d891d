#pragma once
// The captain's fare crate by the gangway: both coins dropped in, the freed lady walks aboard and
// the hero follows her out of the harbour.
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class ChlopekLadyScript;

class HarbourFareCrate : public UsableItem {
  public:
    static constexpr const char* kCoins[] = {"CoinFennick", "CoinChild"};
    vg::Ref<ChlopekLadyScript> Lady;
    void Use() override;
    bool Paid() const { return _Paid; }

  private:
    friend struct HarbourFareCrateDescription;
    bool _Paid = false;
};

}  // namespace veldgrim
