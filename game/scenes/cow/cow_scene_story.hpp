#pragma once
// What the player is told and shown in the cow scene: a caption for the next step, the bridge once
// the lever holds, the cannibal's shout when he spots the hero, and the cow's last push allowed
// only once the cannibal is caged.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class CowFanRope;
class CowWalks;
class KrowaSceneLogic;
class StoryCaption;
class TheCowHangingScript;
class TheCowSpikeScript;
class Edge;

class CowSceneStory : public vg::Component {
  public:
    static constexpr const char* kShout = "CannibalShoutSound";

    vg::Ref<KrowaSceneLogic> Logic;
    vg::Ref<TheCowHangingScript> HangingCow;
    vg::Ref<CowWalks> Cow;
    vg::Ref<TheCowSpikeScript> Spike;
    vg::Ref<Edge> WayOn;
    vg::Ref<vg::SceneObject> Bridge;
    vg::Ref<StoryCaption> Caption;

    // The caption's term for the scene as it stands.
    const char* CurrentTerm() const;

    void Update() override;

  private:
    friend struct CowSceneStoryDescription;
    bool _WasChasing = false;
};

}  // namespace veldgrim
