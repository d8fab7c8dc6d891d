/*
 * Plays one controller on a scene object: the state machine advances, and its progress becomes a
 * pose, root motion and method calls. Parameter, state and layer calls go through Machine(), which
 * loads a controller whenever the Controller path differs from the loaded one, so even a getter
 * can cause a load. An idle animator answers them with neutral values. Tick fixes the order within
 * a frame: step, measure root motion, write the pose, move the character, send the events. Events
 * go last because their receivers may switch the state, the controller or the animator itself.
 */
#include "engine/anim/animator.hpp"

#include <cstdio>

#include "engine/anim/animation_system.hpp"
#include "engine/anim/controller_library.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

VG_ENUM_NAMES(vg::AnimatorUpdateMode, "Normal", "UnscaledTime");

namespace vg {

VG_COMPONENT(Animator, vg::Component) {
    t.Field("Controller", &Animator::Controller);
    t.Field("ApplyRootMotion", &Animator::ApplyRootMotion);
    t.Field("Speed", &Animator::Speed);
    t.Field("UpdateMode", &Animator::UpdateMode);
    t.Field("KeepStateOnDisable", &Animator::KeepStateOnDisable);
    t.Method("SetTrigger", &Animator::SetTrigger);
    t.Method("ResetTrigger", &Animator::ResetTrigger);
    // Bound to PlayState, which takes just a name, so this route searches layer 0 alone and starts
    // at time 0.
    t.Method("Play", &Animator::PlayState);
}

// ---- controller and messages -------------------------------------------------------------

const AnimatorStateMachine& Animator::Machine() const {
    // A fresh animator and one without a controller both have an empty loadedPath_; loaded_ tells
    // them apart. The path is recorded before the load, so one that yields no controller is not
    // tried again on every call, only after Controller has changed.
    if (!loaded_ || loadedPath_ != Controller) {
        loaded_ = true;
        loadedPath_ = Controller;
        machine_.Reset(Controller.empty() ? nullptr
                                          : AnimatorControllers::Of(GetWorld()).Load(Controller));
    }
    return machine_;
}

AnimatorStateMachine& Animator::Machine() {
    // The cast picks the const overload, which does the loading through the mutable members; a
    // plain Machine() here would call itself without end.
    static_cast<const Animator*>(this)->Machine();
    return machine_;
}

std::string Animator::Describe() const {
    return "Animator on '" + Object().Path() + "' (controller '" + loadedPath_ + "')";
}

void Animator::WarnOnce(const std::string& key, const std::string& message) const {
    // The key holds the controller path but not the object, so animators sharing a controller
    // share one warning, and its text names the object that met the problem first.
    if (AnimatorControllers::Of(GetWorld()).FirstTime("warn|" + loadedPath_ + "|" + key))
        log::Warning(Describe() + ": " + message);
}

int Animator::FindParameter(std::string_view name, AnimParameterType type, const char* use,
                            bool triggerAsBool) const {
    const AnimatorController* c = Machine().Controller();
    if (!c) return -1;  // idle: the missing or broken controller has been reported
    const int i = c->FindParameter(name);
    const std::string n(name);
    if (i < 0) {
        // The key leaves out `use`: a missing name is reported once, whichever call asks for it
        // first. The type warning below includes it, so SetBool and GetInteger on the same float
        // each get their own message.
        WarnOnce("parameter|" + n, "no parameter \"" + n + "\" (" + use + ")");
        return -1;
    }
    const AnimParameterType actual = c->parameters[size_t(i)].type;
    // GetBool is the one caller that passes triggerAsBool, so a trigger can be read as a bool,
    // while SetBool on a trigger warns and changes nothing.
    const bool fits = actual == type || (triggerAsBool && actual == AnimParameterType::Trigger);
    if (!fits) {
        WarnOnce("type|" + n + "|" + use, "parameter \"" + n + "\" is a " +
                                              AnimParameterTypeName(actual) + ", not a " +
                                              AnimParameterTypeName(type) + " (" + use + ")");
        return -1;
    }
    return i;
}

// ---- parameters --------------------------------------------------------------------------

void Animator::SetBool(const std::string& name, bool value) {
    // FindParameter has already brought the machine up to date, and Controller does not change in
    // between, so the index fits the machine fetched for the write.
    if (int i = FindParameter(name, AnimParameterType::Bool, "SetBool"); i >= 0)
        Machine().Parameter(i).b = value;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (int i = FindParameter(name, AnimParameterType::Int, "SetInteger"); i >= 0)
        Machine().Parameter(i).i = value;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (int i = FindParameter(name, AnimParameterType::Float, "SetFloat"); i >= 0)
        Machine().Parameter(i).f = value;
}

void Animator::SetTrigger(const std::string& name) {
    if (int i = FindParameter(name, AnimParameterType::Trigger, "SetTrigger"); i >= 0)
        Machine().Parameter(i).b = true;
}

void Animator::ResetTrigger(const std::string& name) {
    if (int i = FindParameter(name, AnimParameterType::Trigger, "ResetTrigger"); i >= 0)
        Machine().Parameter(i).b = false;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = FindParameter(name, AnimParameterType::Bool, "GetBool", true);
    return i >= 0 && Machine().Parameter(i).b;
}

int Animator::GetInteger(std::string_view name) const {
    const int i = FindParameter(name, AnimParameterType::Int, "GetInteger");
    return i >= 0 ? Machine().Parameter(i).i : 0;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = FindParameter(name, AnimParameterType::Float, "GetFloat");
    return i >= 0 ? Machine().Parameter(i).f : 0.0f;
}

// Asks the controller directly instead of FindParameter, so an absent name gives no warning; the
// type is not looked at.
bool Animator::HasParameter(std::string_view name) const {
    const AnimatorController* c = Machine().Controller();
    return c && c->FindParameter(name) >= 0;
}

// ---- states ------------------------------------------------------------------------------

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    AnimatorStateMachine& m = Machine();
    const AnimatorController* c = m.Controller();
    if (!c) return;
    const int layers = int(c->layers.size());
    int found = -1;
    if (layer >= 0 && layer < layers) found = c->layers[size_t(layer)].FindState(state);
    // Runs for a negative layer only. A hit sets `layer`, which ends the loop: if only layer 1 has
    // the state, l = 0 gives -1, l = 1 gives its index and layer becomes 1. Without a hit `layer`
    // stays negative and the warning names no layer.
    for (int l = 0; layer < 0 && l < layers && found < 0; ++l)
        if ((found = c->layers[size_t(l)].FindState(state)) >= 0) layer = l;
    if (found < 0) {
        WarnOnce("state|" + state + "|" + std::to_string(layer),
                 "no state \"" + state + "\"" +
                     (layer >= 0 ? " on layer " + std::to_string(layer) : "") + " (Play)");
        return;
    }
    m.Play(layer, found, normalizedTime);
}

namespace {

AnimatorStateInfo Info(const AnimatorStateMachine& m, int layer, const StatePlayback& p) {
    const AnimState& s = m.StateOf(layer, p);
    const AnimationClip& clip = m.ClipOf(layer, p);
    AnimatorStateInfo info;
    info.valid = true;
    info.name = s.name;
    info.tag = s.tag;
    info.clip = clip.name;
    // The time is not wrapped at the clip's end: 4.5 s into a 2 s clip gives 2.25.
    info.normalizedTime = float(p.time / clip.length);
    info.length = clip.length;
    info.loop = clip.loop;
    info.speed = m.EffectiveSpeed(layer, p);
    return info;
}

// Guards the layer queries below, so an idle animator or an index out of range gets an empty
// answer instead of reaching Layer().
bool HasLayer(const AnimatorStateMachine& m, int layer) {
    return m.Controller() && layer >= 0 && size_t(layer) < m.LayerCount();
}

}  // namespace

AnimatorStateInfo Animator::GetCurrentState(int layer) const {
    const AnimatorStateMachine& m = Machine();
    if (!HasLayer(m, layer)) return {};
    return Info(m, layer, m.Layer(layer).current);
}

AnimatorStateInfo Animator::GetNextState(int layer) const {
    const AnimatorStateMachine& m = Machine();
    if (!HasLayer(m, layer) || !m.Layer(layer).inTransition) return {};
    return Info(m, layer, m.Layer(layer).next);
}

bool Animator::IsInTransition(int layer) const {
    const AnimatorStateMachine& m = Machine();
    return HasLayer(m, layer) && m.Layer(layer).inTransition;
}

std::string Animator::CurrentClipName(int layer) const {
    const AnimatorStateMachine& m = Machine();
    if (!HasLayer(m, layer)) return {};
    return m.ClipOf(layer, m.Layer(layer).current).name;
}

int Animator::LayerCount() const { return int(Machine().LayerCount()); }

float Animator::GetLayerWeight(int layer) const {
    const AnimatorStateMachine& m = Machine();
    return HasLayer(m, layer) ? m.Layer(layer).weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    AnimatorStateMachine& m = Machine();
    // The main layer is refused because AnimatorPose::Apply counts it as 1 whatever its stored
    // weight.
    if (!HasLayer(m, layer) || layer == 0) return;
    // MergeLayer mixes by this weight, and a value outside 0..1 would overshoot the two poses: 1.5
    // becomes 1, -0.2 becomes 0.
    m.Layer(layer).weight = weight < 0 ? 0 : (weight > 1 ? 1 : weight);
}

// ---- the frame ---------------------------------------------------------------------------

void Animator::Awake() { AnimationSystem::Of(GetWorld()).Track(*this); }

// Carries out the reset OnDisable asked for. Until then the machine keeps its old states, so
// queries on an inactive object still report them. It restarts the controller already loaded; a
// path changed meanwhile is picked up by the next Machine() call.
void Animator::OnEnable() {
    if (!resetOnEnable_) return;
    resetOnEnable_ = false;
    machine_.Reset(machine_.SharedController());
}

void Animator::OnDisable() {
    // Only the object's deactivation resets; disabling the component merely pauses it.
    if (!KeepStateOnDisable && !Object().ActiveInHierarchy()) resetOnEnable_ = true;
}

void Animator::Tick(float dt) {
    AnimatorStateMachine& m = Machine();
    if (!m.Controller()) return;
    std::vector<PassedEvent> events;
    m.Step(dt * Speed, events);
    // Held while there are events: one may name another controller, and they refer to this one.
    std::shared_ptr<const AnimatorController> controller;
    if (!events.empty()) controller = m.SharedController();
    // Taken right after the step, from each state's previous and current time, before the pose
    // writes can run other code.
    const glm::vec3 rootDelta = ApplyRootMotion ? RootMotionDelta(m) : glm::vec3(0.0f);
    pose_.Apply(
        Object(), m, ApplyRootMotion,
        [this](const std::string& key, const std::string& message) { WarnOnce(key, message); });
    if (ApplyRootMotion) MoveByRootMotion(Object(), rootDelta);
    // `controller` is set only when there are events, so it serves as the test too. Nothing below
    // touches the animator, which a receiver may have destroyed.
    if (controller) DispatchEvents(controller, events);
}

// Searches the methods registered with the component types, as with t.Method above, so an ordinary
// unregistered C++ method does not count.
bool Animator::SomeComponentHas(const std::string& method) const {
    for (const auto& c : Object().Components())
        if (c->Type().FindMethod(method)) return true;
    return false;
}

void Animator::DispatchEvents(const std::shared_ptr<const AnimatorController>& controller,
                              const std::vector<PassedEvent>& events) {
    // Turns empty when a receiver destroys this component, so the loop must test it before
    // touching any member.
    Ref<Component> self(this);
    for (const PassedEvent& e : events) {
        // A receiver may disable, deactivate or destroy us, or play another state.
        if (!self || !IsActiveAndEnabled() || Object().IsDestroyed()) return;
        // Drops events whose playback is over: once a receiver has restarted a layer, its
        // generation no longer matches. Events of other layers may still be due, hence `continue`.
        // machine_ is read directly because Machine() would load a controller a receiver has just
        // named.
        if (machine_.Controller() != controller.get() || size_t(e.layer) >= machine_.LayerCount() ||
            machine_.Layer(e.layer).generation != e.generation)
            continue;
        const AnimationEvent& event = controller->clips[size_t(e.clip)].events[size_t(e.event)];
        if (!SomeComponentHas(event.method)) {
            // Clip and event indices make the key, so each faulty event is reported once per
            // controller, not once per object or pass.
            const std::string key = "event|" + controller->resourcePath + "|" +
                                    std::to_string(e.clip) + "|" + std::to_string(e.event);
            if (AnimatorControllers::Of(GetWorld()).FirstTime(key)) {
                char at[32];
                std::snprintf(at, sizeof at, "%.3g", double(event.time));
                log::Error("Animator on '" + Object().Path() + "': controller '" +
                           controller->resourcePath + "', state '" +
                           controller->layers[size_t(e.layer)].states[size_t(e.state)].name +
                           "': the event at " + at + " s of clip '" +
                           controller->clips[size_t(e.clip)].name + "' calls '" + event.method +
                           "', which no component of the object has");
            }
            continue;
        }
        Object().SendMessage(event.method, event.argument, MessageOptions::DontRequireReceiver);
    }
}

}  // namespace vg
