#pragma once
// What the player is told by the cave: where the boy waits, what he fetches, when he holds
// something out and what to do with it.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class BlackGate;
class ChildController;
class StoryCaption;

class ChildCaveStory : public vg::Component {
  public:
    static constexpr const char* kBone = "ChildObjectToCarry";

    vg::Ref<ChildController> Child;
    vg::Ref<BlackGate> Gate;
    vg::Ref<StoryCaption> Caption;

    void Update() override;
};

}  // namespace veldgrim
