#pragma once
// What the mountain pass tells the player: a caption naming the next step up the cliff, from the
// whetstone's and the crack's progress and what the hero carries.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class PropUse;
class StoryCaption;

class PassStory : public vg::Component {
  public:
    static constexpr const char* kSharpBone = "SharpBone";

    vg::Ref<StoryCaption> Caption;
    vg::Ref<PropUse> Crack;

    void Update() override;

    const char* Term() const;

  private:
    const char* _Shown = nullptr;
};

}  // namespace veldgrim
