#pragma once
// What the player is told in the locked vault, step by step: spell the carved word on the
// console's wheels, set the three coins in the plate's sockets by their pictures, turn the symbol
// box's windows to the signs on the coins' backs, and leave through the door. Each close-up has a
// line of its own while it is open.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class AlphabetPanelController;
class CoinPuzzle;
class MinisceneStarter;
class StoryCaption;
class SymbolBoxCheck;

class LocksRoomStory : public vg::Component {
  public:
    vg::Ref<AlphabetPanelController> Letters;
    vg::Ref<CoinPuzzle> Coins;
    vg::Ref<SymbolBoxCheck> Symbols;
    vg::Ref<MinisceneStarter> SymbolStarter;
    vg::Ref<StoryCaption> Caption;

    void Update() override;

  private:
    const char* Term() const;
};

}  // namespace veldgrim
