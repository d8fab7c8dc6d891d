#pragma once
// The animator component: plays a controller (data/animators/<Controller>.json) on its object.
// Every frame, after routines and delayed calls and before tweens, it advances its layers,
// takes the transitions that are due, writes the curves and then calls the methods its clips'
// events name on the components of its object.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_pose.hpp"
#include "engine/anim/state_machine.hpp"
#include "engine/core/component.hpp"

namespace vg {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// What GetCurrentState / GetNextState tell about a layer's state; `valid` is false when there
// is none (no controller, no such layer, no cross-fade).
struct AnimatorStateInfo {
    bool valid = false;
    std::string name;
    std::string tag;
    std::string clip;
    // Counts passes: 2.25 is a quarter into the third pass (non-looping states run on past 1).
    float normalizedTime = 0;
    float length = 0;  // of the clip, seconds
    bool loop = false;
    float speed = 0;  // with the multiplier parameter, without the animator's Speed

    bool IsName(std::string_view n) const { return valid && name == n; }
    bool IsTag(std::string_view t) const { return valid && tag == t; }
};

class Animator : public Component {
  public:
    // Resource path below data/animators/ without ".json" ("Hero", "Props/Gate"). Read when the
    // animator first needs it and again whenever it changes; empty: the animator stays idle.
    std::string Controller;
    // On: the main layer's position curves on this object move its parent (the character)
    // instead of this object. Off: they set this object's local position like any curve.
    bool ApplyRootMotion = false;
    float Speed = 1;
    AnimatorUpdateMode UpdateMode = AnimatorUpdateMode::Normal;
    // Off: the object's deactivation sends every layer back to its default state and the
    // parameters to their defaults when it comes back.
    bool KeepStateOnDisable = false;

    // Parameters. An unknown name or a parameter of another type is a warning (once per
    // controller and name) and changes nothing; getters then answer false / 0.
    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetBool(std::string_view name) const;  // triggers: whether set
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Jumps to a state at once, at a normalised time; layer -1 takes the first layer that has
    // the state. Unknown states are a warning (once per controller and name).
    void Play(const std::string& state, int layer = 0, float normalizedTime = 0);
    void PlayState(const std::string& state) { Play(state); }  // for events and bindings

    AnimatorStateInfo GetCurrentState(int layer = 0) const;
    AnimatorStateInfo GetNextState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    std::string CurrentClipName(int layer = 0) const;  // empty when idle
    int LayerCount() const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);  // the main layer always weighs 1
    // The controller is loaded and playing (false while idle: none named, missing or broken).
    bool HasController() const { return Machine().Controller() != nullptr; }

    // One frame of `dt` seconds (before Speed). Called by the animation system.
    void Tick(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The state machine for the current Controller, loaded or reloaded on demand.
    AnimatorStateMachine& Machine();
    const AnimatorStateMachine& Machine() const;
    // The index of a parameter of `type` (or a trigger, read as a bool), or -1 after a warning.
    int FindParameter(std::string_view name, AnimParameterType type, const char* use,
                      bool triggerAsBool = false) const;
    void WarnOnce(const std::string& key, const std::string& message) const;
    std::string Describe() const;
    void DispatchEvents(const std::shared_ptr<const AnimatorController>& controller,
                        const std::vector<PassedEvent>& events);
    bool SomeComponentHas(const std::string& method) const;

    // Lazily loaded from `Controller`, hence mutable: getters may be the first to ask.
    mutable AnimatorStateMachine machine_;
    mutable std::string loadedPath_;
    mutable bool loaded_ = false;
    AnimatorPose pose_;
    bool resetOnEnable_ = false;
};

}  // namespace vg
