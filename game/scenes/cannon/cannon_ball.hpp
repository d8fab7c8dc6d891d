#pragma once
// A cannonball lying about the battery: the hero carries one ball at a time.
#include <string>

#include "engine/core/ref.hpp"
#include "game/scenes/props/prop_reaction.hpp"

namespace veldgrim {

class CannonBall : public PropReaction {
  public:
    std::string Trigger = "PickLow";
    std::string PickUpSound = "PickUpSound";
    vg::Ref<vg::SceneObject> Ball;

    bool IsActive() const override;
    void Use() override;
};

}  // namespace veldgrim
