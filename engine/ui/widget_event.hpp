#pragma once
// What a widget does when it is used: C++ listeners added at run time, and calls written in the
// scene data, each naming a target (an object id: every component of it with the method; or a
// component id: that component), a method registered with its type, and an optional constant
// argument. Calls of events that carry a value (a toggle's state, a slider's value) may pass that
// value instead ("PassValue": true).
//
//   "OnClick": [{"Target": "ui", "Method": "ShowCredits"},
//               {"Target": "menu.loader", "Method": "LoadLevel", "Argument": 3}]
//
// The object method "SetActive" (bool) needs no component, so data can show and hide panels.
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/value.hpp"

namespace vg {

class SceneObject;
class Component;

// A constant argument from the data: absent or null, bool, integer, number or string; or an
// object of the same file, written {"Object": "<id>"} (a panel for a method to show or hide),
// which reads as none once that object is destroyed.
struct CallArgument {
    Value value;
    Ref<SceneObject> object;
    bool isObject = false;
    // What the call passes.
    Value Get() const { return isObject ? Value(object.Get()) : value; }
};

// The receiver of a call: a component, or every component of an object that has the method.
struct CallTarget {
    Ref<SceneObject> object;
    Ref<Component> component;
};

struct WidgetCall {
    CallTarget Target;
    std::string Method;
    CallArgument Argument;
    bool PassValue = false;
};

// Makes one call; an unknown method or a missing target is an error naming `source`.
void PerformCall(const WidgetCall& call, const Value& eventValue, const SceneObject& source);

template <class... Args>
class WidgetEvent {
    static_assert(sizeof...(Args) <= 1, "widget events carry at most one value");

  public:
    using Id = typename Event<Args...>::Id;

    Id AddListener(typename Event<Args...>::Handler handler) {
        return listeners_.Add(std::move(handler));
    }
    void RemoveListener(Id id) { listeners_.Remove(id); }
    void RemoveAllListeners() { listeners_.Clear(); }
    size_t ListenerCount() const { return listeners_.Size(); }

    std::vector<WidgetCall>& Calls() { return calls_; }
    const std::vector<WidgetCall>& Calls() const { return calls_; }

    // Data calls first (in their order), then listeners. `source` is the widget's object.
    void Invoke(const SceneObject& source, Args... args) const {
        Value value = ToValue(args...);
        auto calls = calls_;  // a call may edit the list
        for (const WidgetCall& call : calls)
            PerformCall(call, value, source);
        listeners_.Invoke(args...);
    }

  private:
    static Value ToValue() { return {}; }
    template <class A>
    static Value ToValue(const A& a) {
        return Value(a);
    }

    std::vector<WidgetCall> calls_;
    Event<Args...> listeners_;
};

template <>
struct HasOwnFieldTraits<CallArgument> : std::true_type {};
template <>
struct HasOwnFieldTraits<CallTarget> : std::true_type {};
template <class... Args>
struct HasOwnFieldTraits<WidgetEvent<Args...>> : std::true_type {};

template <>
struct FieldTraits<CallArgument> {
    static std::string Kind() { return "argument"; }
    static void Read(const Json& v, CallArgument& out, LoadContext& ctx, const std::string& p);
    static Json Write(const CallArgument& v, const DumpContext& ctx);
    static void Copy(const CallArgument& s, CallArgument& d, const CloneMap& map);
};

template <>
struct FieldTraits<CallTarget> {
    static std::string Kind() { return "ref"; }
    static void Read(const Json& v, CallTarget& out, LoadContext& ctx, const std::string& p);
    static Json Write(const CallTarget& v, const DumpContext& ctx);
    static void Copy(const CallTarget& s, CallTarget& d, const CloneMap& map);
};

// Only the data calls are read, dumped and copied; listeners belong to the code that added them.
template <class... Args>
struct FieldTraits<WidgetEvent<Args...>> {
    using Calls = FieldTraits<std::vector<WidgetCall>>;
    static std::string Kind() { return "calls"; }
    static void Read(const Json& v, WidgetEvent<Args...>& out, LoadContext& ctx,
                     const std::string& p) {
        Calls::Read(v, out.Calls(), ctx, p);
    }
    static Json Write(const WidgetEvent<Args...>& v, const DumpContext& ctx) {
        return Calls::Write(v.Calls(), ctx);
    }
    static void Copy(const WidgetEvent<Args...>& s, WidgetEvent<Args...>& d, const CloneMap& m) {
        Calls::Copy(s.Calls(), d.Calls(), m);
    }
};

}  // namespace vg
