#pragma once
// What the hourglass hall tells the player: pull the lever that holds the hourglass's clamp, turn
// the freed hourglass over, and go through the doors once its sand has run through.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class Edge;
class PropUse;
class StoryCaption;

class HourglassStory : public vg::Component {
  public:
    vg::Ref<StoryCaption> Caption;
    vg::Ref<PropUse> Lever;
    vg::Ref<Edge> Doorway;  // the way through the doors, open once the sand has run

    void Update() override;

    const char* Term() const;

  private:
    const char* _Shown = nullptr;
};

}  // namespace veldgrim
