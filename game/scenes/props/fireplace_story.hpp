#pragma once
// What the bakehouse tells the player: a caption naming the next step of the bread, from the
// hearth's progress and what the hero carries.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class FirePlaceScript;
class LaddersScript;
class StoryCaption;

class FireplaceStory : public vg::Component {
  public:
    vg::Ref<StoryCaption> Caption;
    vg::Ref<FirePlaceScript> Hearth;
    vg::Ref<LaddersScript> Ladder;

    void Update() override;

    const char* Term() const;

  private:
    const char* _Shown = nullptr;
};

}  // namespace veldgrim
