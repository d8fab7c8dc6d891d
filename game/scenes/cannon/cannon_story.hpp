#pragma once
// What the battery tells the player: a caption naming the next step, from the old cannon's state,
// the arm across the walkway and the aiming cannon's hits. Beyond the arm the upper deck's
// clickables refuse with a line until it has gone, as the hero cannot walk there.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class CannonLever;
class ClickableItem;
class CannonLoadScript;
class CannonRamScript;
class StoryCaption;

class CannonStory : public vg::Component {
  public:
    vg::Ref<StoryCaption> Caption;
    vg::Ref<CannonRamScript> Ram;
    vg::Ref<CannonLoadScript> Load;
    vg::Ref<CannonLever> Lever;
    vg::Ref<vg::SceneObject> Blocker;  // the arm across the walkway
    std::vector<vg::Ref<ClickableItem>> UpperDeck;

    void Update() override;

    const char* Term() const;

  private:
    const char* _Shown = nullptr;
    bool _DeckOpen = false;
};

}  // namespace veldgrim
