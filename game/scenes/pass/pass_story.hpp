#pragma once
// What the mountain pass tells the player: a caption naming the next step up the cliff, from the
// whetstone's and the crack's progress, the bridge over the gap and what the hero carries.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class Edge;
class PropUse;
class StoryCaption;

class PassStory : public vg::Component {
  public:
    static constexpr const char* kSharpBone = "SharpBone";

    vg::Ref<StoryCaption> Caption;
    vg::Ref<PropUse> Crack;
    vg::Ref<Edge> Gap;  // the way over the gap, open once the bridge is down

    void Update() override;

    const char* Term() const;

  private:
    const char* _Shown = nullptr;
};

}  // namespace veldgrim
