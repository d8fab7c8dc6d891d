#pragma once
// What the player is told in the dungeon, step by step: gather the numbered tongues, open the
// crate's lock with them, swap the torturer's booze for the poison, take his keys, unlock the
// ball's chain and pull it to raise the gate. The lock's close-up has a line of its own.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class BasicPickupItemScript;
class LochySceneLogic;
class SpaceForPoison;
class StoryCaption;
class TorturerScript;

class DungeonStory : public vg::Component {
  public:
    vg::Ref<LochySceneLogic> Logic;
    vg::Ref<TorturerScript> Torturer;
    vg::Ref<veldgrim::SpaceForPoison> SpaceForPoison;
    // The padlock's and the iron ball's use reactions.
    vg::Ref<BasicPickupItemScript> Padlock;
    vg::Ref<BasicPickupItemScript> SteelBall;
    vg::Ref<StoryCaption> Caption;
    vg::Ref<StoryCaption> LockHint;

    void Update() override;

  private:
    const char* SceneTerm() const;
};

}  // namespace veldgrim
