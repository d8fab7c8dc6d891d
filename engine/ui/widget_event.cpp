/*
 * Reads, writes and clones the calls that scene data attaches to widgets, and carries them out.
 * Ids are resolved in two steps: Read hands the loader a deferred callback, and that callback
 * fills in the reference later. Copy sends references through the clone map, so that a cloned
 * widget acts on the cloned objects. PerformCall delivers to one component or to all matching
 * components of an object, and handles SetActive itself when no component does.
 */
#include "engine/ui/widget_event.hpp"

#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene_object.hpp"

namespace vg {

void FieldTraits<CallArgument>::Read(const Json& v, CallArgument& out, LoadContext& ctx,
                                     const std::string& p) {
    out = {};
    if (v.is_null())
        out.value = {};
    else if (v.is_object()) {
        if (v.size() != 1 || !v.contains("Object") || !v["Object"].is_string())
            ctx.Fail(p, "an object argument is {\"Object\": \"<id>\"}");
        // Stays set even if the object is destroyed later, so Get then passes a null object and
        // not the plain value.
        out.isObject = true;
        std::string id = v["Object"].get<std::string>();
        CallArgument* slot = &out;
        // The callback holds the address of the argument, which must therefore not move before the
        // deferred step runs. The id and path are captured by copy because they end with this
        // call.
        ctx.Defer([slot, id, p](const LoadContext& c) {
            LoadContext::Target t = c.Lookup(id, p + "/Object");
            // A component's id is accepted too and stands for the object it belongs to.
            slot->object.Reset(t.object ? t.object : &t.component->Object());
        });
    } else if (v.is_boolean())
        out.value = v.get<bool>();
    else if (v.is_number_integer())
        out.value = v.get<int>();
    else if (v.is_number())
        out.value = v.get<float>();
    else if (v.is_string())
        out.value = v.get<std::string>();
    else
        ctx.Fail(p,
                 "expected bool, number, string, {\"Object\": id} or null, got " + JsonKindName(v));
}

Json FieldTraits<CallArgument>::Write(const CallArgument& v, const DumpContext& ctx) {
    if (v.isObject) {
        const SceneObject* o = v.object.Get();
        return Json{{"Object", o ? ctx.Name(o) : Json(nullptr)}};
    }
    // Bool, int, float and string are written as themselves; whatever else the value holds, the
    // empty state included, becomes null.
    return std::visit(
        [](const auto& x) -> Json {
            using X = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<X, bool> || std::is_same_v<X, int> ||
                          std::is_same_v<X, float> || std::is_same_v<X, std::string>)
                return x;
            else
                return nullptr;
        },
        v.value);
}

void FieldTraits<CallArgument>::Copy(const CallArgument& s, CallArgument& d, const CloneMap& map) {
    d = s;
    // An object inside the cloned part is swapped for its copy. One outside has no entry in the
    // map, so original and clone both refer to it.
    if (SceneObject* o = s.object.Get()) {
        SceneObject* copy = map.Find<SceneObject>(o);
        d.object.Reset(copy ? copy : o);
    }
}

void FieldTraits<CallTarget>::Read(const Json& v, CallTarget& out, LoadContext& ctx,
                                   const std::string& p) {
    out = {};
    if (v.is_null()) return;
    detail::Expect(v.is_string(), v, "id string or null", ctx, p);
    std::string id = v.get<std::string>();
    CallTarget* slot = &out;
    ctx.Defer([slot, id, p](const LoadContext& c) {
        LoadContext::Target t = c.Lookup(id, p);
        // At most one of the two references is set. Which one it is decides later whether a single
        // component or a whole object receives the call.
        if (t.component)
            slot->component.Reset(t.component);
        else
            slot->object.Reset(t.object);
    });
}

Json FieldTraits<CallTarget>::Write(const CallTarget& v, const DumpContext& ctx) {
    if (const Component* c = v.component.Get()) return ctx.Name(c);
    if (const SceneObject* o = v.object.Get()) return ctx.Name(o);
    return nullptr;
}

void FieldTraits<CallTarget>::Copy(const CallTarget& s, CallTarget& d, const CloneMap& map) {
    // Both references are cleared first: a component left over in d would win over a newly copied
    // object, since the component is tested first everywhere.
    d = {};
    if (Component* c = s.component.Get()) {
        Component* copy = map.Find<Component>(c);
        d.component.Reset(copy ? copy : c);
    } else if (SceneObject* o = s.object.Get()) {
        SceneObject* copy = map.Find<SceneObject>(o);
        d.object.Reset(copy ? copy : o);
    }
}

static void ReportCallError(const SceneObject& source, const WidgetCall& call,
                            const std::string& problem) {
    log::Error("Widget '" + source.Path() + "': call '" + call.Method + "': " + problem);
}

void PerformCall(const WidgetCall& call, const Value& eventValue, const SceneObject& source) {
    // Fetched once before any receiver runs, so all of them get the same value.
    const Value arg = call.PassValue ? eventValue : call.Argument.Get();
    if (Component* component = call.Target.component.Get()) {
        if (!component->CallMethod(call.Method, arg))
            ReportCallError(source, call,
                            component->Type().name + " on '" + component->Object().Path() +
                                "' has no such method");
        return;
    }
    SceneObject* object = call.Target.object.Get();
    if (!object) {
        ReportCallError(source, call, "the target is missing or was destroyed");
        return;
    }
    // Every component with the method, active or not (a button may wake a hidden panel's logic).
    Ref<SceneObject> alive(object);
    bool received = false;
    // A called method may destroy the object or change its component list. So the reference is
    // tested before the object is touched in each round, and the size is read afresh.
    for (size_t i = 0; alive && i < object->Components().size(); ++i) {
        Component& c = *object->Components()[i];
        if (c.IsDestroyed() || !c.Type().FindMethod(call.Method)) continue;
        received = true;
        c.CallMethod(call.Method, arg);
    }
    // A component's own SetActive takes precedence, as the built-in one below is reached only when
    // nothing received the call. If the object died on the way, it must not be used any more.
    if (received || !alive) return;
    if (call.Method == "SetActive") {
        // Nothing is converted: an argument written as 1 was read as an int, so it ends in the
        // error below; the data has to say true or false.
        if (const bool* active = std::get_if<bool>(&arg)) {
            object->SetActive(*active);
            return;
        }
        ReportCallError(source, call, "SetActive needs a bool argument");
        return;
    }
    ReportCallError(source, call, "no component of '" + object->Path() + "' has such a method");
}

}  // namespace vg

using vg::WidgetCall;

VG_RECORD(WidgetCall) {
    t.Field("Target", &WidgetCall::Target);
    t.Field("Method", &WidgetCall::Method);
    t.Field("Argument", &WidgetCall::Argument);
    t.Field("PassValue", &WidgetCall::PassValue);
}
