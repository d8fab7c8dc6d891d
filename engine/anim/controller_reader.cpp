/*
 * Turns a parsed controller document into an AnimatorController whose cross-references are indices
 * instead of names. Parameters and clips are read before the layers, since states and conditions
 * look them up in the partly built controller. Within a layer, the state names are entered before
 * any state body is read. Each reader takes the JSON pointer of its value for messages, and the
 * first problem ends the load, so no half-read controller is returned.
 */
#include "engine/anim/controller_reader.hpp"

#include <cmath>

#include "engine/anim/clip_reader.hpp"
#include "engine/anim/controller_json.hpp"

namespace vg {
namespace {

using namespace anim_json;

// `type` picks the member of `initial` that is written and the kind of default accepted. Without a
// default, a bool starts false and numbers start at 0.
AnimParameter ReadParameter(const std::string& name, const Json& j, const LoadContext& ctx,
                            const std::string& p) {
    ExpectObject(j, ctx, p);
    AllowKeys(j, {"type", "default"}, ctx, p);
    AnimParameter param;
    param.name = name;
    const std::string type = String(Required(j, "type", ctx, p), ctx, Child(p, "type"));
    const std::string dp = Child(p, "default");
    const Json* initial = j.contains("default") ? &j["default"] : nullptr;
    if (type == "bool") {
        param.type = AnimParameterType::Bool;
        param.initial.b = BoolOr(j, "default", false, ctx, p);
    } else if (type == "int") {
        param.type = AnimParameterType::Int;
        if (initial && !initial->is_number_integer())
            ctx.Fail(dp, "expected integer, got " + JsonKindName(*initial));
        param.initial.i = initial ? initial->get<int>() : 0;
    } else if (type == "float") {
        param.type = AnimParameterType::Float;
        param.initial.f = NumberOr(j, "default", 0, ctx, p);
    } else if (type == "trigger") {
        param.type = AnimParameterType::Trigger;
        if (initial) ctx.Fail(dp, "a trigger starts unset and takes no default");
    } else {
        ctx.Fail(Child(p, "type"),
                 "unknown parameter type \"" + type + "\" (bool, int, float or trigger)");
    }
    return param;
}

struct ModeName {
    const char* name;
    ConditionMode mode;
};
// The words accepted for `is`. A mode added here also needs a place in ModeFits, or ReadCondition
// rejects it for every parameter type, and in the text of ModesFor.
constexpr ModeName kModes[] = {
    {"true", ConditionMode::IfTrue},     {"false", ConditionMode::IfFalse},
    {"greater", ConditionMode::Greater}, {"less", ConditionMode::Less},
    {"equals", ConditionMode::Equals},   {"notEquals", ConditionMode::NotEquals},
    {"trigger", ConditionMode::Trigger},
};

// Keeps a mode from being paired with a parameter it cannot test, such as greater on a bool; int
// and float share the four comparisons.
bool ModeFits(ConditionMode mode, AnimParameterType type) {
    switch (type) {
        case AnimParameterType::Bool:
            return mode == ConditionMode::IfTrue || mode == ConditionMode::IfFalse;
        case AnimParameterType::Trigger:
            return mode == ConditionMode::Trigger;
        case AnimParameterType::Int:
        case AnimParameterType::Float:
            return mode == ConditionMode::Greater || mode == ConditionMode::Less ||
                   mode == ConditionMode::Equals || mode == ConditionMode::NotEquals;
    }
    return false;
}

const char* ModesFor(AnimParameterType type) {
    switch (type) {
        case AnimParameterType::Bool:
            return "true or false";
        case AnimParameterType::Trigger:
            return "trigger";
        default:
            return "greater, less, equals or notEquals";
    }
}

// Resolves the parameter first, because its type decides which modes fit and whether `value` is
// required or forbidden. For a float parameter, "greater" with value 0.5 gives mode Greater and
// threshold 0.5; for a bool, any value is an error.
AnimCondition ReadCondition(const Json& j, const AnimatorController& c, const LoadContext& ctx,
                            const std::string& p) {
    ExpectObject(j, ctx, p);
    AllowKeys(j, {"parameter", "is", "value"}, ctx, p);
    AnimCondition cond;
    const std::string name = String(Required(j, "parameter", ctx, p), ctx, Child(p, "parameter"));
    cond.parameter = c.FindParameter(name);
    if (cond.parameter < 0) ctx.Fail(Child(p, "parameter"), "unknown parameter \"" + name + "\"");
    const AnimParameterType type = c.parameters[size_t(cond.parameter)].type;

    const std::string mode = String(Required(j, "is", ctx, p), ctx, Child(p, "is"));
    bool known = false;
    for (const ModeName& m : kModes)
        if (mode == m.name) {
            cond.mode = m.mode;
            known = true;
        }
    // `known` is needed because an unmatched word leaves cond.mode at its initial value, which
    // might happen to fit the type.
    if (!known || !ModeFits(cond.mode, type))
        ctx.Fail(Child(p, "is"), "\"" + mode + "\" does not fit the " +
                                     AnimParameterTypeName(type) + " parameter \"" + name +
                                     "\" (use " + ModesFor(type) + ")");

    const bool compares = type == AnimParameterType::Int || type == AnimParameterType::Float;
    if (compares) {
        const Json& v = Required(j, "value", ctx, p);
        if (type == AnimParameterType::Int && !v.is_number_integer())
            ctx.Fail(Child(p, "value"), "expected integer, got " + JsonKindName(v));
        // The threshold is a float for int parameters too; ConditionsHold converts the int to
        // float before comparing.
        cond.threshold = Number(v, ctx, Child(p, "value"));
    } else if (j.contains("value")) {
        ctx.Fail(Child(p, "value"),
                 "a " + std::string(AnimParameterTypeName(type)) + " condition takes no value");
    }
    return cond;
}

// Serves both state and any-state transitions. `layer` must already hold all its state names, as
// the target is stored as an index into its states.
AnimTransition ReadTransition(const Json& j, const AnimLayer& layer, const AnimatorController& c,
                              bool fromAnyState, const LoadContext& ctx, const std::string& p) {
    ExpectObject(j, ctx, p);
    // `toSelf` is accepted only from any state, the one place where TryTransitions looks at it.
    if (fromAnyState)
        AllowKeys(j,
                  {"to", "conditions", "hasExitTime", "exitTime", "duration", "offset", "toSelf"},
                  ctx, p);
    else
        AllowKeys(j, {"to", "conditions", "hasExitTime", "exitTime", "duration", "offset"}, ctx, p);
    AnimTransition t;
    const std::string to = String(Required(j, "to", ctx, p), ctx, Child(p, "to"));
    t.target = layer.FindState(to);
    if (t.target < 0) ctx.Fail(Child(p, "to"), "unknown state \"" + to + "\" in this layer");

    const Json& conditions = ArrayOr(j, "conditions", ctx, p);
    for (size_t i = 0; i < conditions.size(); ++i)
        t.conditions.push_back(
            ReadCondition(conditions[i], c, ctx, Child(Child(p, "conditions"), i)));

    // Giving an exit time switches it on, so "exitTime": 1 needs no hasExitTime beside it. An
    // explicit false overrides that, and an explicit true without a time means 1, the end of the
    // first pass.
    t.hasExitTime = BoolOr(j, "hasExitTime", j.contains("exitTime"), ctx, p);
    t.exitTime = NumberOr(j, "exitTime", 1, ctx, p);
    if (t.exitTime < 0) ctx.Fail(Child(p, "exitTime"), "exit time must not be negative");
    // This also catches an any-state entry that merely gives `exitTime`, because that sets the
    // flag unless hasExitTime is false.
    if (fromAnyState && t.hasExitTime)
        ctx.Fail(p, "an any-state transition has no source state to take an exit time from");
    if (!t.hasExitTime && t.conditions.empty())
        ctx.Fail(p, "a transition needs conditions or an exit time (it would fire every frame)");

    t.duration = NumberOr(j, "duration", 0, ctx, p);
    if (t.duration < 0) ctx.Fail(Child(p, "duration"), "duration must not be negative");
    // A fraction of the target clip's length: Enter multiplies the two, so 0.5 on a clip of length
    // 2 starts at time 1. The duration, by contrast, is measured against Step's dt.
    t.offset = NumberOr(j, "offset", 0, ctx, p);
    if (t.offset < 0) ctx.Fail(Child(p, "offset"), "offset must not be negative");
    t.toSelf = BoolOr(j, "toSelf", false, ctx, p);
    return t;
}

int FindClip(const AnimatorController& c, const std::string& name) {
    for (size_t i = 0; i < c.clips.size(); ++i)
        if (c.clips[i].name == name) return static_cast<int>(i);
    return -1;
}

// Fills in a state whose name is already set. `state` is itself an element of `layer`, so the
// layer's list of states must not grow while bodies are read: that could move the element and
// leave the reference dangling.
void ReadStateBody(AnimState& state, const Json& j, const AnimLayer& layer,
                   const AnimatorController& c, const LoadContext& ctx, const std::string& p) {
    ExpectObject(j, ctx, p);
    AllowKeys(j, {"clip", "speed", "speedParameter", "tag", "transitions"}, ctx, p);
    const std::string clip = String(Required(j, "clip", ctx, p), ctx, Child(p, "clip"));
    state.clip = FindClip(c, clip);
    if (state.clip < 0) ctx.Fail(Child(p, "clip"), "unknown clip \"" + clip + "\"");
    state.speed = NumberOr(j, "speed", 1, ctx, p);
    state.tag = StringOr(j, "tag", "", ctx, p);
    if (j.contains("speedParameter")) {
        const std::string sp = Child(p, "speedParameter");
        const std::string name = String(j["speedParameter"], ctx, sp);
        state.speedParameter = c.FindParameter(name);
        // The index is tested before use, as -1 cast to size_t would reach far outside the array.
        // Only floats qualify because EffectiveSpeed reads the `f` member.
        if (state.speedParameter < 0 ||
            c.parameters[size_t(state.speedParameter)].type != AnimParameterType::Float)
            ctx.Fail(sp, "\"" + name + "\" is not a float parameter");
    }
    const Json& transitions = ArrayOr(j, "transitions", ctx, p);
    for (size_t i = 0; i < transitions.size(); ++i)
        state.transitions.push_back(ReadTransition(transitions[i], layer, c, false, ctx,
                                                   Child(Child(p, "transitions"), i)));
}

AnimLayer ReadLayer(const Json& j, size_t index, const AnimatorController& c,
                    const LoadContext& ctx, const std::string& p) {
    ExpectObject(j, ctx, p);
    AllowKeys(j, {"name", "weight", "default", "states", "anyState"}, ctx, p);
    AnimLayer layer;
    // Counted from zero: an unnamed third layer becomes "Layer 2".
    layer.name = StringOr(j, "name", "Layer " + std::to_string(index), ctx, p);
    layer.weight = NumberOr(j, "weight", 1, ctx, p);
    // Leaving the weight out gives 1, so the first layer passes without it. A weight of 0.5 is
    // refused there but accepted on later layers, where 0 and 1 are allowed as well.
    if (index == 0 && layer.weight != 1)
        ctx.Fail(Child(p, "weight"), "the first layer is the main one and always weighs 1");
    if (layer.weight < 0 || layer.weight > 1)
        ctx.Fail(Child(p, "weight"), "a layer's weight lies between 0 and 1");

    const std::string sp = Child(p, "states");
    const Json& states = Required(j, "states", ctx, p);
    ExpectObject(states, ctx, sp);
    if (states.empty()) ctx.Fail(sp, "a layer needs at least one state");
    // Names first, so transitions may name states declared after them.
    for (auto it = states.begin(); it != states.end(); ++it) {
        AnimState s;
        s.name = it.key();
        layer.states.push_back(std::move(s));
    }
    size_t i = 0;
    // Walks the same unchanged object again, so the order repeats and `i` finds the entry made for
    // this key in the first walk.
    for (auto it = states.begin(); it != states.end(); ++it, ++i)
        ReadStateBody(layer.states[i], it.value(), layer, c, ctx, Child(sp, it.key()));

    const std::string name = String(Required(j, "default", ctx, p), ctx, Child(p, "default"));
    layer.defaultState = layer.FindState(name);
    if (layer.defaultState < 0)
        ctx.Fail(Child(p, "default"), "unknown state \"" + name + "\" in this layer");

    const Json& any = ArrayOr(j, "anyState", ctx, p);
    for (size_t k = 0; k < any.size(); ++k)
        layer.anyState.push_back(
            ReadTransition(any[k], layer, c, true, ctx, Child(Child(p, "anyState"), k)));
    return layer;
}

}  // namespace

std::shared_ptr<AnimatorController> ReadAnimatorController(const Json& doc, const std::string& file,
                                                           const std::string& resourcePath) {
    LoadContext ctx(file, nullptr);
    ExpectObject(doc, ctx, "");
    AllowKeys(doc, {"parameters", "clips", "layers"}, ctx, "");
    auto c = std::make_shared<AnimatorController>();
    c->resourcePath = resourcePath;
    c->file = file;

    const Json& params = ObjectOr(doc, "parameters", ctx, "");
    for (auto it = params.begin(); it != params.end(); ++it)
        c->parameters.push_back(
            ReadParameter(it.key(), it.value(), ctx, Child("/parameters", it.key())));

    const Json& clips = ObjectOr(doc, "clips", ctx, "");
    // The clips share c->bindings, so curves in different clips that drive the same binding can
    // refer to one entry.
    for (auto it = clips.begin(); it != clips.end(); ++it)
        c->clips.push_back(
            ReadClip(it.key(), it.value(), c->bindings, ctx, Child("/clips", it.key())));

    const Json& layers = Required(doc, "layers", ctx, "");
    // Required plus a kind check, because ArrayOr would report a missing list as an empty one.
    if (!layers.is_array()) ctx.Fail("/layers", "expected array, got " + JsonKindName(layers));
    if (layers.empty()) ctx.Fail("/layers", "a controller needs at least one layer");
    for (size_t i = 0; i < layers.size(); ++i)
        c->layers.push_back(ReadLayer(layers[i], i, *c, ctx, Child("/layers", i)));
    return c;
}

}  // namespace vg
