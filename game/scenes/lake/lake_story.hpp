#pragma once
// The lake shore's caption: it names the next step, from taking the wreck's pole to pushing the
// boat off with it and crossing to the far bank.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class StoryCaption;
class PropUse;

class LakeStory : public vg::Component {
  public:
    static constexpr const char* kPole = "ShipStick";

    vg::Ref<StoryCaption> Caption;
    vg::Ref<PropUse> Boat;

    void Update() override;

    const char* Term() const;

  private:
    const char* _Shown = nullptr;
};

}  // namespace veldgrim
