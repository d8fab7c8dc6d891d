#pragma once
// What the player is told by the cave: where the boy waits, where a tap sends him, what he
// fetches, when he holds something out and what to do with it.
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
    // Stands over the station a tap sends the boy to, while a tap would.
    vg::Ref<vg::SceneObject> NextMark;

    void Update() override;

  private:
    void PlaceNextMark(const ChildController& child);
};

}  // namespace veldgrim
