#pragma once
// The hero's usage component (registered as "ChłopekUseItemWithAnimation"): a use reaction tells
// it what to take, hide, play and activate, and the hero's animation applies that at the frame
// where the hand reaches the object.
#include <string>

#include "engine/core/component.hpp"
#include "engine/ui/widget_event.hpp"

namespace veldgrim {

class PathMover;

// Tells the usage's listeners the clip name of the hero's usage.
using AnimatedUsageEvent = vg::WidgetEvent<std::string>;

class ChlopekUseItemWithAnimation : public vg::Component {
  public:
    AnimatedUsageEvent AnimatedUsageEv;
    vg::Ref<vg::SceneObject> ItemToUse;
    vg::Ref<vg::SceneObject> ItemToTake;
    vg::Ref<vg::SceneObject> ItemToDestroy;
    vg::Ref<vg::SceneObject> ItemToDestroyIndependent;
    vg::Ref<vg::SceneObject> SoundToPlay;
    vg::Ref<vg::SceneObject> ObjectToActivate;
    std::string HoldableSoundIndex;
    std::string SpecialTrigger;  // scene data only

    // Animation events.
    void AnimatedUsage();
    void OnHoldItemAnim();
    void OnPutItemAnim();
    void EventSetterOne();
    void DeactivateAnObject(const std::string& name);

    vg::SceneObject* EventToSetObject() const { return _EventToSetObject.Get(); }

  private:
    friend struct ChlopekUseItemWithAnimationDescription;
    PathMover* Mover() const;
    void PlayHoldableSound();

    vg::Ref<vg::SceneObject> _EventToSetObject;
};

}  // namespace veldgrim
