#pragma once
// The river scene's smaller reactions: the hooked chest that hands out the hammer, the spot where
// the hero builds the raft and the knife that cuts the rope.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class World;
}  // namespace vg

namespace veldgrim {

// The chest once hooked: the hero bends down and takes what it holds, once.
class RiverItemPickup : public UsableItem {
  public:
    std::vector<std::string> ItemsToGet;
    std::string animtype = "PickLow";
    std::string SoundToPlay = "ItemGrabSound";

    void Use() override;
};

// Where the finished raft is nailed together: usable with the hammer once all pieces are on.
class RaftBuildingSpot : public UsableItem {
  public:
    static constexpr float kHammerSoundDelay = 2.0f;

    bool IsActive() const override;
    void Use() override;
};

// The knife on the raft: cutting the rope sets the raft and the big fish off.
class RopeKnife : public UsableItem {
  public:
    void Use() override;
};

// Whether the hero's animator has an animation for `trigger`; the placeholder hero has none for
// the river's swings and hammering, so the scene calls their events itself.
bool HeroAnimates(vg::World& world, const std::string& trigger);

}  // namespace veldgrim
