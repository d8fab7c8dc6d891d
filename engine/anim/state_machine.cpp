/*
 * Plays a controller's layers over time. Each layer has a current state and, during a blend, a
 * next one; Step moves their clocks, collects the clip events they pass and then, for a layer that
 * is not blending, looks for a transition to start. Reset must supply a controller before Play,
 * which indexes into it unchecked, while Step does nothing without one.
 */
#include "engine/anim/state_machine.hpp"

#include <cmath>

namespace vg {

void AnimatorStateMachine::Reset(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    parameters_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const AnimParameter& p : controller_->parameters)
        parameters_.push_back(p.initial);
    for (size_t i = 0; i < controller_->layers.size(); ++i) {
        LayerPlayback layer;
        layer.weight = controller_->layers[i].weight;
        // The counter carries on across resets, so playbacks before and after a Reset get
        // different numbers.
        layer.generation = ++nextGeneration_;
        layer.current = Enter(int(i), controller_->layers[i].defaultState, 0);
        layers_.push_back(layer);
    }
}

const AnimState& AnimatorStateMachine::StateOf(int layer, const StatePlayback& playback) const {
    return controller_->layers[size_t(layer)].states[size_t(playback.state)];
}

const AnimationClip& AnimatorStateMachine::ClipOf(int layer, const StatePlayback& playback) const {
    return controller_->clips[size_t(StateOf(layer, playback).clip)];
}

float AnimatorStateMachine::EffectiveSpeed(int layer, const StatePlayback& playback) const {
    const AnimState& s = StateOf(layer, playback);
    return s.speedParameter < 0 ? s.speed : s.speed * Parameter(s.speedParameter).f;
}

StatePlayback AnimatorStateMachine::Enter(int layer, int state, float normalizedTime) const {
    StatePlayback p;
    p.state = state;
    // The state must be set first, since ClipOf reads it. The clock runs in clip time, not
    // fractions: 0.25 of a clip of length 1.2 starts at 0.3.
    p.time = double(normalizedTime) * ClipOf(layer, p).length;
    p.previous = p.time;
    p.entered = true;
    return p;
}

void AnimatorStateMachine::Play(int layer, int state, float normalizedTime) {
    LayerPlayback& l = layers_[size_t(layer)];
    l.current = Enter(layer, state, normalizedTime);
    l.inTransition = false;
    // Events collected earlier carry the old number, so they can be told from those of the new
    // playback.
    l.generation = ++nextGeneration_;
}

void AnimatorStateMachine::Advance(int layer, StatePlayback& p, float dt,
                                   std::vector<PassedEvent>& events) {
    const AnimationClip& clip = ClipOf(layer, p);
    p.previous = p.time;
    // Not wrapped for looping clips; ExitReached counts passes from this running total. A negative
    // speed moves it backwards.
    p.time += double(dt) * EffectiveSpeed(layer, p);
    // Saved because `entered` is cleared below, yet ExitReached still needs to know whether this
    // step includes its starting point.
    p.lastStartInclusive = p.entered;
    std::vector<int> passed;
    clip.EventsPassed(p.previous, p.time, p.entered, passed);
    p.entered = false;
    const unsigned generation = layers_[size_t(layer)].generation;
    for (int e : passed)
        events.push_back({layer, p.state, StateOf(layer, p).clip, e, generation});
}

void AnimatorStateMachine::Step(float dt, std::vector<PassedEvent>& events) {
    if (!controller_) return;
    for (size_t i = 0; i < layers_.size(); ++i) {
        const int layer = int(i);
        LayerPlayback& l = layers_[i];
        Advance(layer, l.current, dt, events);
        if (l.inTransition) {
            Advance(layer, l.next, dt, events);
            // Takes the size of dt, unscaled by state speed, so a blend also ends when dt is
            // negative. With duration 0.1 and dt 0.04 it ends on the third step.
            l.transitionElapsed += std::fabs(dt);
            if (l.transitionElapsed >= l.transitionDuration) {
                l.current = l.next;
                l.inTransition = false;
            }
            continue;  // one transition per layer and step: the next may start next step
        }
        TryTransitions(layer);
    }
}

bool AnimatorStateMachine::ConditionsHold(const AnimTransition& t) const {
    // An empty list holds, which lets a transition with only an exit time fire.
    for (const AnimCondition& c : t.conditions) {
        const AnimParameterValue& v = Parameter(c.parameter);
        const bool isInt =
            controller_->parameters[size_t(c.parameter)].type == AnimParameterType::Int;
        const float value = isInt ? float(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
            case ConditionMode::IfTrue:
            case ConditionMode::Trigger:
                holds = v.b;
                break;
            case ConditionMode::IfFalse:
                holds = !v.b;
                break;
            case ConditionMode::Greater:
                holds = value > c.threshold;
                break;
            case ConditionMode::Less:
                holds = value < c.threshold;
                break;
            case ConditionMode::Equals:
                holds = value == c.threshold;
                break;
            case ConditionMode::NotEquals:
                holds = value != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

bool AnimatorStateMachine::ExitReached(int layer, const AnimTransition& t) const {
    const StatePlayback& p = layers_[size_t(layer)].current;
    const double length = ClipOf(layer, p).length;
    double from = p.previous / length, to = p.time / length;
    if (to < from) std::swap(from, to);
    // At or past an exit time of 1 or more, the way stays open; one below 1 recurs on every
    // pass and is reached only in the step that crosses it.
    if (t.exitTime >= 1) return to >= t.exitTime;
    const double e = t.exitTime;
    // k is the first pass whose exit point the step can reach. With e at 0.75, a step from 0.7 to
    // 0.8 gives k = 0, and 0.75 is reached; the next, from 0.8 to 0.9, gives k = 1, and 1.75 is
    // not. A step starting exactly on the exit point counts it only when its start is inclusive.
    double k = p.lastStartInclusive ? std::ceil(from - e) : std::floor(from - e) + 1;
    if (k < 0) k = 0;
    return k + e <= to;
}

// Any-state transitions come first, then the state's own, each in file order; the first that
// passes wins.
void AnimatorStateMachine::TryTransitions(int layer) {
    const AnimLayer& def = controller_->layers[size_t(layer)];
    const LayerPlayback& l = layers_[size_t(layer)];
    for (const AnimTransition& t : def.anyState) {
        // Without this, a condition that stays true would restart the current state in step after
        // step.
        if (!t.toSelf && t.target == l.current.state) continue;
        if (ConditionsHold(t)) return Start(layer, t);
    }
    for (const AnimTransition& t : def.states[size_t(l.current.state)].transitions) {
        if (t.hasExitTime && !ExitReached(layer, t)) continue;
        if (ConditionsHold(t)) return Start(layer, t);
    }
}

void AnimatorStateMachine::Start(int layer, const AnimTransition& t) {
    // Only the triggers of the transition taken are used up; others stay set. Layers handled later
    // in the same step see these as already cleared.
    for (const AnimCondition& c : t.conditions)
        if (c.mode == ConditionMode::Trigger) Parameter(c.parameter).b = false;
    LayerPlayback& l = layers_[size_t(layer)];
    // Unlike Play, this leaves the generation alone, so events collected earlier in the step still
    // match the layer.
    StatePlayback target = Enter(layer, t.target, t.offset);
    if (t.duration <= 0) {
        l.current = target;
        l.inTransition = false;
        return;
    }
    l.next = target;
    l.inTransition = true;
    l.transitionElapsed = 0;
    l.transitionDuration = t.duration;
}

}  // namespace vg
