/*
 * Builds one clip from its JSON and checks it on the way. ReadClip takes the length first, since
 * event and key times are checked against it, then the events and the curves. A curve does not
 * hold its property: FindOrAddBinding enters that in a table passed in by the caller and the curve
 * keeps the index, so clips read with the same table share entries. Errors go to ctx.Fail with the
 * JSON path of the culprit, and the code after such a call relies on it not returning.
 */
#include "engine/anim/clip_reader.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/anim/anim_properties.hpp"
#include "engine/anim/controller_json.hpp"

namespace vg {
namespace {

using namespace anim_json;

std::string Seconds(float t) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", double(t));
    return text;
}

// Both ends count as inside, so an event at exactly 0 or at the clip's length is accepted. Without
// an argument key, e.argument keeps its default.
AnimationEvent ReadEvent(const Json& j, float length, const LoadContext& ctx,
                         const std::string& p) {
    ExpectObject(j, ctx, p);
    AllowKeys(j, {"time", "method", "int", "float", "string", "bool"}, ctx, p);
    AnimationEvent e;
    e.time = Number(Required(j, "time", ctx, p), ctx, Child(p, "time"));
    if (e.time < 0 || e.time > length)
        ctx.Fail(Child(p, "time"), "event time " + Seconds(e.time) +
                                       " lies outside the clip (0 to " + Seconds(length) + ")");
    e.method = String(Required(j, "method", ctx, p), ctx, Child(p, "method"));
    if (e.method.empty()) ctx.Fail(Child(p, "method"), "empty method name");
    int arguments = 0;
    if (j.contains("int")) {
        const Json& v = j["int"];
        // A number written as 2.0 is refused here, as the parser keeps it as floating point; it
        // belongs under "float".
        if (!v.is_number_integer())
            ctx.Fail(Child(p, "int"), "expected integer, got " + JsonKindName(v));
        e.argument = v.get<int>();
        ++arguments;
    }
    if (j.contains("float")) {
        e.argument = Number(j["float"], ctx, Child(p, "float"));
        ++arguments;
    }
    if (j.contains("string")) {
        e.argument = String(j["string"], ctx, Child(p, "string"));
        ++arguments;
    }
    if (j.contains("bool")) {
        e.argument = BoolOr(j, "bool", false, ctx, p);
        ++arguments;
    }
    // Each key overwrites e.argument, so the count is what catches an event with, say, both "int"
    // and "bool".
    if (arguments > 1) ctx.Fail(p, "an event takes at most one argument");
    return e;
}

// The property's kind, not the JSON, decides what is accepted, so a key of the wrong type fails at
// load and not during sampling.
AnimValue ReadKeyValue(const Json& v, AnimValueKind kind, LoadContext& ctx, const std::string& p) {
    switch (kind) {
        case AnimValueKind::Float:
            return Number(v, ctx, p);
        case AnimValueKind::Bool:
            if (!v.is_boolean()) ctx.Fail(p, "expected bool, got " + JsonKindName(v));
            return v.get<bool>();
        case AnimValueKind::Text:
            return String(v, ctx, p);
        case AnimValueKind::Color: {
            glm::vec4 colour(1);
            FieldTraits<glm::vec4>::Read(v, colour, ctx, p);
            return colour;
        }
    }
    ctx.Fail(p, "unsupported value kind");
}

// Entries are only appended, so indices already stored in curves stay valid. The match is by path
// and property, and the same pair from another clip gets the same index.
int FindOrAddBinding(std::vector<CurveBinding>& bindings, const std::string& path,
                     const std::string& property, const AnimProperty* target) {
    for (size_t i = 0; i < bindings.size(); ++i)
        if (bindings[i].path == path && bindings[i].property == property)
            return static_cast<int>(i);
    int rootAxis = -1;
    // Ten characters are "position." plus one letter, taken as its distance from 'x': "position.x"
    // gives 0, "position.z" 2. Letters before 'x' give a negative number, which reads as no axis.
    if (path.empty() && property.size() == 10 && property.rfind("position.", 0) == 0)
        rootAxis = property[9] - 'x';
    if (rootAxis > 2) rootAxis = -1;
    bindings.push_back({path, property, target, rootAxis});
    return static_cast<int>(bindings.size() - 1);
}

std::string KnownProperties() {
    std::string list;
    for (const std::string& name : AnimProperties::Names())
        list += (list.empty() ? "" : ", ") + name;
    return list;
}

AnimationCurve ReadCurve(const Json& j, float length, std::vector<CurveBinding>& bindings,
                         LoadContext& ctx, const std::string& p) {
    ExpectObject(j, ctx, p);
    AllowKeys(j, {"path", "property", "interpolation", "keys"}, ctx, p);
    const std::string path = StringOr(j, "path", "", ctx, p);
    const std::string property = String(Required(j, "property", ctx, p), ctx, Child(p, "property"));
    const AnimProperty* target = AnimProperties::Find(property);
    if (!target)
        ctx.Fail(Child(p, "property"),
                 "unknown property \"" + property + "\" (known: " + KnownProperties() + ")");

    AnimationCurve curve;
    curve.binding = FindOrAddBinding(bindings, path, property, target);
    curve.kind = target->kind;
    // Without "interpolation" a blendable property is linear and the others step; asking for
    // linear on a kind that cannot blend is an error.
    const std::string mode =
        StringOr(j, "interpolation", IsBlendable(curve.kind) ? "linear" : "step", ctx, p);
    if (mode == "linear" && IsBlendable(curve.kind))
        curve.interpolation = Interpolation::Linear;
    else if (mode == "step")
        curve.interpolation = Interpolation::Step;
    else
        ctx.Fail(Child(p, "interpolation"),
                 "\"" + mode + "\" does not fit a " + AnimValueKindName(curve.kind) +
                     " property (use " + (IsBlendable(curve.kind) ? "linear or step" : "step") +
                     ")");

    const std::string kp = Child(p, "keys");
    const Json& keys = ArrayOr(j, "keys", ctx, p);
    if (keys.empty()) ctx.Fail(kp, "a curve needs at least one key");
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string ip = Child(kp, i);
        if (!keys[i].is_array() || keys[i].size() != 2)
            ctx.Fail(ip, "expected [time, value], got " + JsonKindName(keys[i]));
        Keyframe key;
        key.time = Number(keys[i][0], ctx, Child(ip, size_t(0)));
        if (key.time < 0 || key.time > length)
            ctx.Fail(Child(ip, size_t(0)), "key time lies outside the clip");
        // Equal times pass, so two keys may sit at the same moment; only going back is refused.
        if (!curve.keys.empty() && key.time < curve.keys.back().time)
            ctx.Fail(Child(ip, size_t(0)), "key times must not decrease");
        key.value = ReadKeyValue(keys[i][1], curve.kind, ctx, Child(ip, size_t(1)));
        curve.keys.push_back(std::move(key));
    }
    return curve;
}

}  // namespace

AnimationClip ReadClip(const std::string& name, const Json& j, std::vector<CurveBinding>& bindings,
                       LoadContext& ctx, const std::string& p) {
    ExpectObject(j, ctx, p);
    AllowKeys(j, {"length", "loop", "events", "curves"}, ctx, p);
    AnimationClip clip;
    clip.name = name;
    clip.length = Number(Required(j, "length", ctx, p), ctx, Child(p, "length"));
    // Normalised time divides by the length, so 0 must not get through.
    if (clip.length <= 0) ctx.Fail(Child(p, "length"), "a clip's length must be above 0");
    clip.loop = BoolOr(j, "loop", false, ctx, p);

    const Json& events = ArrayOr(j, "events", ctx, p);
    for (size_t i = 0; i < events.size(); ++i)
        clip.events.push_back(ReadEvent(events[i], clip.length, ctx, Child(Child(p, "events"), i)));
    // Events may stand in any order in the file; the sort is stable, so those at the same time
    // keep their file order.
    std::stable_sort(
        clip.events.begin(), clip.events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });

    const Json& curves = ArrayOr(j, "curves", ctx, p);
    for (size_t i = 0; i < curves.size(); ++i) {
        const std::string cp = Child(Child(p, "curves"), i);
        AnimationCurve curve = ReadCurve(curves[i], clip.length, bindings, ctx, cp);
        // AnimatorPose adds up the curves of a binding, so two in one clip at full weight would
        // reach weight 2 and write the sum of both values.
        for (const AnimationCurve& other : clip.curves)
            if (other.binding == curve.binding)
                ctx.Fail(cp, "another curve of this clip already drives \"" +
                                 bindings[size_t(curve.binding)].property + "\" of \"" +
                                 bindings[size_t(curve.binding)].path + "\"");
        clip.curves.push_back(std::move(curve));
    }
    return clip;
}

}  // namespace vg
