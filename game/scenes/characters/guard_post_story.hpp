#pragma once
// What the player is told at the guard's post: a caption for what the guard is doing and what to
// do next, and the guard's shout when he stops the hero.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/scenes/characters/guard_script.hpp"

namespace veldgrim {

class GuardDetector;
class StoryCaption;

class GuardPostStory : public vg::Component {
  public:
    static constexpr const char* kShout = "GuardShoutSound";

    vg::Ref<GuardScript> Guard;
    vg::Ref<GuardDetector> Detector;
    vg::Ref<StoryCaption> Caption;

    void Update() override;

  private:
    friend struct GuardPostStoryDescription;
    GuardScript::States _LastState = GuardScript::States::Guarding;
    bool _WasPushing = false;
};

}  // namespace veldgrim
