#pragma once
// The river scene's smaller reactions: the knife that cuts the rope, and the test for animations
// the placeholder hero does not have yet.
#include <string>

#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class World;
}  // namespace vg

namespace veldgrim {

// The knife on the raft: cutting the rope sets the raft and the big fish off.
class RopeKnife : public UsableItem {
  public:
    void Use() override;
};

// Whether the hero's animator has an animation for `trigger`; where he has none (the river's
// swings), the scene calls its events itself.
bool HeroAnimates(vg::World& world, const std::string& trigger);

}  // namespace veldgrim
