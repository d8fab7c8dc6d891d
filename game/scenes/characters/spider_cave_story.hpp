#pragma once
// What the player is told in the spiders' cave: how to pass them, what the bait is for, and that
// the way out is open.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class SpiderMainController;
class StoryCaption;

class SpiderCaveStory : public vg::Component {
  public:
    vg::Ref<SpiderMainController> Nest;
    vg::Ref<StoryCaption> Caption;

    void Update() override;
};

}  // namespace veldgrim
