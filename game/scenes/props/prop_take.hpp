#pragma once
// A thing the hero takes from the scene: with empty hands (and `NeedsItem` selected when set) he
// reaches for it, and at his key frame `ItemToTake` (the prop itself when unset) enters the
// inventory under its name. The named members are this with their own trigger and sound.
#include <string>

#include "engine/core/ref.hpp"
#include "game/scenes/props/prop_reaction.hpp"

namespace veldgrim {

class PropTake : public PropReaction {
  public:
    vg::Ref<vg::SceneObject> ItemToTake;
    std::string Trigger = "PickLow";
    std::string Sound = "ItemPickUpSound";
    std::string NeedsItem;

    bool IsActive() const override;
    void Use() override;
};

// The dry branches for the fire.
class BranchesScript : public PropTake {};

// A ladder lying about, taken to be set up elsewhere.
class LadderScript1 : public PropTake {
  public:
    LadderScript1() { Trigger = "LadderPick"; }
};

// A bucket with a rope.
class BucketScript : public PropTake {
  public:
    BucketScript() { Trigger = "PickMed"; }
};

// The ramrod by the cannons.
class RamrodScript : public PropTake {
  public:
    RamrodScript() { Trigger = "PickMed"; }
};

// The shovel leaning in the hut.
class ShovelInAHutScript : public PropTake {
  public:
    ShovelInAHutScript() { Trigger = "TakeItem"; }
};

}  // namespace veldgrim
