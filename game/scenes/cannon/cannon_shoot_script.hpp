#pragma once
// The old cannon's touch hole: the tinder fires a loaded cannon.
#include "game/scenes/props/prop_reaction.hpp"

namespace veldgrim {

class CannonShootScript : public PropReaction {
  public:
    bool fireable = false;

    bool IsActive() const override;
    void Use() override;
};

}  // namespace veldgrim
