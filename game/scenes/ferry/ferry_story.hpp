#pragma once
// What the player is told at the landing: the boatman carries only coffins, so the sick boy must
// sleep like the dead in one, chained, swung over the boat and paid for.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class BoatManScript;
class BoatScript;
class ChildIntoCoffin;
class StoryCaption;

class FerryStory : public vg::Component {
  public:
    static constexpr const char* kCoin = "Coin";

    vg::Ref<ChildIntoCoffin> Child;
    vg::Ref<BoatManScript> Man;
    vg::Ref<BoatScript> Boat;
    vg::Ref<StoryCaption> Caption;

    // The caption's term for the landing as it stands.
    const char* Term() const;

    void Update() override;
};

}  // namespace veldgrim
