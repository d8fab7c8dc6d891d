#pragma once
// What the battery tells the player: a caption naming the next step, from the old cannon's state,
// the arm across the walkway and the aiming cannon's hits.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class CannonLever;
class CannonLoadScript;
class CannonRamScript;
class StoryCaption;

class CannonStory : public vg::Component {
  public:
    vg::Ref<StoryCaption> Caption;
    vg::Ref<CannonRamScript> Ram;
    vg::Ref<CannonLoadScript> Load;
    vg::Ref<CannonLever> Lever;
    vg::Ref<vg::SceneObject> Blocker;  // the arm across the walkway

    void Update() override;

    const char* Term() const;

  private:
    const char* _Shown = nullptr;
};

}  // namespace veldgrim
