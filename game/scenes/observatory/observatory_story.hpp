#pragma once
// What the player is told in the observatory, step by step: the mechanism's plaque shows a
// constellation, the telescope finds it among the sky's clusters, the signs at its ends go into
// the mechanism's first and last windows, and the door rises. Each close-up has a line of its own
// while it is open; the door's opening is heard.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class CurrentConstellationScript;
class MechanismCheck;
class StoryCaption;
class TelescopeScript;

class ObservatoryStory : public vg::Component {
  public:
    static constexpr const char* kDoorSound = "GateOpenSound";

    vg::Ref<TelescopeScript> Telescope;
    vg::Ref<CurrentConstellationScript> Sky;
    // The constellation carved on the mechanism's plaque.
    vg::Ref<vg::SceneObject> PlaqueConstellation;
    vg::Ref<vg::SceneObject> MechanismContent;
    vg::Ref<MechanismCheck> Mechanism;
    vg::Ref<StoryCaption> Caption;

    bool FoundPlaque() const { return _FoundPlaque; }

    void Update() override;

  private:
    const char* Term() const;

    bool _FoundPlaque = false;
    bool _DoorHeard = false;
};

}  // namespace veldgrim
