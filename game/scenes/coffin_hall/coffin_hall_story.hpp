#pragma once
// What the coffin hall tells the player: raise the press to the top notch with the wheels, what
// an overshoot did, and then to push the coffin aside and go down. The press's chains rattle
// whenever it sets off.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class CoffinContraption;
class DrawBridgeController;
class StoryCaption;

class CoffinHallStory : public vg::Component {
  public:
    static constexpr const char* kLiftSound = "LiftChainSound";

    vg::Ref<DrawBridgeController> Lift;
    vg::Ref<CoffinContraption> Coffin;
    vg::Ref<StoryCaption> Caption;

    void Update() override;

  private:
    bool _WasMoving = false;
    bool _Overshot = false;
};

}  // namespace veldgrim
