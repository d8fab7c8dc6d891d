#pragma once
// An animator controller as loaded from data/animators/<name>.json (format: see
// controller_reader.hpp and docs/animator-format.md). Immutable once loaded and shared by every
// animator that names it; the running state lives in each Animator.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.hpp"

namespace vg {

struct AnimProperty;

enum class AnimParameterType { Bool, Int, Float, Trigger };

const char* AnimParameterTypeName(AnimParameterType type);

// A parameter's value; only the member of its type is used (a trigger uses `b`: set or not).
struct AnimParameterValue {
    bool b = false;
    int i = 0;
    float f = 0;
};

struct AnimParameter {
    std::string name;
    AnimParameterType type = AnimParameterType::Bool;
    AnimParameterValue initial;
};

enum class ConditionMode { IfTrue, IfFalse, Greater, Less, Equals, NotEquals, Trigger };

struct AnimCondition {
    int parameter = -1;
    ConditionMode mode = ConditionMode::IfTrue;
    float threshold = 0;  // compared with floats, or with ints after rounding at load
};

struct AnimTransition {
    int target = -1;  // state index within the layer
    std::vector<AnimCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;   // normalised time of the source state
    float duration = 0;   // seconds of cross-fade; 0 switches at once
    float offset = 0;     // normalised time the target starts at
    bool toSelf = false;  // any-state transitions: may restart the state it is in
};

struct AnimState {
    std::string name;
    std::string tag;
    int clip = -1;
    float speed = 1;
    int speedParameter = -1;  // a float parameter multiplying the speed, or none
    std::vector<AnimTransition> transitions;
};

struct AnimLayer {
    std::string name;
    float weight = 1;
    int defaultState = 0;
    std::vector<AnimState> states;
    std::vector<AnimTransition> anyState;  // checked before the current state's own

    int FindState(std::string_view name) const;
};

// What one curve drives: an object below the animator (by path; empty: the animator's own
// object) and a registered property. Curves of every clip that drive the same thing share one.
struct CurveBinding {
    std::string path;
    std::string property;
    const AnimProperty* target = nullptr;
    int rootAxis = -1;  // 0..2: a local position axis of the animator's own object
};

struct AnimatorController {
    std::string resourcePath;  // as named by animators ("Hero", "Props/Gate")
    std::string file;          // for messages
    std::vector<AnimParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<CurveBinding> bindings;
    std::vector<AnimLayer> layers;  // at least one; the first is the main layer

    int FindParameter(std::string_view name) const;
};

}  // namespace vg
