#pragma once
// The running side of a controller: parameter values and, per layer, the state playing, the
// cross-fade under way and the events passed. Knows nothing of objects; the Animator component
// applies what it computes.
#include <memory>
#include <vector>

#include "engine/anim/animator_controller.hpp"

namespace vg {

struct StatePlayback {
    int state = -1;
    double time = 0;      // seconds of state time; runs on past the clip's length
    double previous = 0;  // the time before the last advance
    bool entered = true;  // not advanced since it was entered: events at its start still fire
    bool lastStartInclusive = false;  // the last advance began at the entry point
};

struct LayerPlayback {
    StatePlayback current;
    StatePlayback next;  // the cross-fade's target, while one runs
    bool inTransition = false;
    float transitionElapsed = 0;
    float transitionDuration = 0;
    float weight = 1;
    unsigned generation = 0;  // renewed when a state is played directly

    // How much of the cross-fade has passed, 0 to 1.
    float Blend() const {
        return inTransition && transitionDuration > 0 ? transitionElapsed / transitionDuration : 0;
    }
};

// An event passed during a step, for the Animator to call once the pose is written.
struct PassedEvent {
    int layer = 0;
    int state = 0;
    int clip = 0;
    int event = 0;
    unsigned generation = 0;  // the layer's; a direct Play in between cancels the rest
};

class AnimatorStateMachine {
  public:
    // Default states at their start and parameters at their defaults; nullptr: idle.
    void Reset(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller_.get(); }
    const std::shared_ptr<const AnimatorController>& SharedController() const {
        return controller_;
    }

    AnimParameterValue& Parameter(int index) { return parameters_[size_t(index)]; }
    const AnimParameterValue& Parameter(int index) const { return parameters_[size_t(index)]; }

    // Advances every layer by `dt` seconds (the animator's speed already applied), takes the
    // transitions that are due (one per layer and step) and appends the events passed.
    void Step(float dt, std::vector<PassedEvent>& events);

    // Jumps to a state at once (any cross-fade dropped).
    void Play(int layer, int state, float normalizedTime);

    size_t LayerCount() const { return layers_.size(); }
    LayerPlayback& Layer(int index) { return layers_[size_t(index)]; }
    const LayerPlayback& Layer(int index) const { return layers_[size_t(index)]; }
    const AnimState& StateOf(int layer, const StatePlayback& playback) const;
    const AnimationClip& ClipOf(int layer, const StatePlayback& playback) const;
    // The state's speed with its multiplier parameter.
    float EffectiveSpeed(int layer, const StatePlayback& playback) const;

  private:
    void Advance(int layer, StatePlayback& playback, float dt, std::vector<PassedEvent>& events);
    void TryTransitions(int layer);
    bool ConditionsHold(const AnimTransition& t) const;
    bool ExitReached(int layer, const AnimTransition& t) const;
    void Start(int layer, const AnimTransition& t);
    StatePlayback Enter(int layer, int state, float normalizedTime) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<AnimParameterValue> parameters_;
    std::vector<LayerPlayback> layers_;
    unsigned nextGeneration_ = 0;
};

}  // namespace vg
