/*
 * Connects C++ types to JSON and to calls by name. VG_COMPONENT, VG_RECORD and VG_ASSET run
 * RegisterType during static initialisation; it stores a TypeInfo, and a TypeBuilder fills that
 * with type-erased read, write and copy functions made from FieldTraits. Loading takes two passes:
 * fields are read while references queue up in LoadContext, then ResolveAll looks up their ids.
 * Copying needs a CloneMap that is filled before the first field is copied. Named methods sit in
 * the same TypeInfo, with ConvertArg turning a Value into the parameter's type.
 */
#pragma once
// How each field type is read from scene data, written to the state dump, and copied when an
// object is instantiated (references into the copied hierarchy are remapped to the copy).
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/data_asset.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene_object.hpp"

namespace vg {

class World;

// A data error: "<file>: <json pointer>: <problem>".
class LoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

std::string JsonKindName(const Json& value);

// Ids declared in one file, and references waiting for them.
class LoadContext {
  public:
    LoadContext(std::string file, World* world) : file_(std::move(file)), world_(world) {}

    const std::string& File() const { return file_; }
    World* GetWorld() const { return world_; }
    [[noreturn]] void Fail(const std::string& pointer, const std::string& problem) const;

    void Declare(const std::string& id, SceneObject* object, Component* component,
                 const std::string& pointer);
    struct Target {
        SceneObject* object = nullptr;
        Component* component = nullptr;
    };
    // Resolution runs once every object of the file exists.
    void Defer(std::function<void(const LoadContext&)> resolve) {
        deferred_.push_back(std::move(resolve));
    }
    // Call this after every object and component of the file has been declared. A reference may
    // name something that comes later in the file, so resolving earlier would report a dangling
    // id.
    void ResolveAll();
    Target Lookup(const std::string& id, const std::string& pointer) const;

  private:
    std::string file_;
    World* world_;
    std::unordered_map<std::string, Target> ids_;
    // Callbacks queued by Ref fields hold the field's address, so the field must not move or die
    // before ResolveAll.
    std::vector<std::function<void(const LoadContext&)>> deferred_;
};

// Original → copy, for the objects and components of an instantiated hierarchy.
class CloneMap {
  public:
    // Fill the map before copying fields: a reference whose target has not been added stays on the
    // original. Add a component through its Component pointer, since Find looks up that address
    // and casts the stored void pointer straight back to the same type.
    void Add(const void* original, void* copy) { map_[original] = copy; }
    template <class T>
    T* Find(const T* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : static_cast<T*>(it->second);
    }

  private:
    std::unordered_map<const void*, void*> map_;
};

// Names references in the state dump.
class DumpContext {
  public:
    virtual ~DumpContext() = default;
    virtual Json Name(const SceneObject* object) const;
    virtual Json Name(const Component* component) const;
};

// Unnamed by default, which makes the enumeration traits use integers. VG_ENUM_NAMES specialises
// this and must come before the first use of FieldTraits for that enumeration, since a template
// cannot be specialised after it has been instantiated.
template <class E>
struct EnumNames {
    static constexpr bool defined = false;
};

// Left undefined, so a field of an unsupported type, such as a raw pointer, fails to compile
// instead of failing at load time.
template <class F, class Enable = void>
struct FieldTraits;

// Class types with traits of their own; every other default-constructible class is a record.
template <class T>
struct HasOwnFieldTraits : std::false_type {};
template <class T>
struct HasOwnFieldTraits<std::vector<T>> : std::true_type {};
template <class T>
struct HasOwnFieldTraits<Ref<T>> : std::true_type {};
template <class T>
struct HasOwnFieldTraits<std::optional<T>> : std::true_type {};
template <>
struct HasOwnFieldTraits<std::string> : std::true_type {};
template <glm::length_t N>
struct HasOwnFieldTraits<glm::vec<N, float, glm::defaultp>> : std::true_type {};

namespace detail {
// Fail throws, so a reader can call get on the next line knowing that the kind fits.
inline void Expect(bool ok, const Json& v, const char* what, const LoadContext& ctx,
                   const std::string& p) {
    if (!ok) ctx.Fail(p, std::string("expected ") + what + ", got " + JsonKindName(v));
}
}  // namespace detail

template <>
struct FieldTraits<bool> {
    static std::string Kind() { return "bool"; }
    // Numbers are refused: 0 and 1 do not stand for false and true.
    static void Read(const Json& v, bool& out, LoadContext& ctx, const std::string& p) {
        detail::Expect(v.is_boolean(), v, "bool", ctx, p);
        out = v.get<bool>();
    }
    static Json Write(const bool& v, const DumpContext&) { return v; }
    static void Copy(const bool& s, bool& d, const CloneMap&) { d = s; }
};

template <class I>
struct FieldTraits<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static std::string Kind() { return "int"; }
    static void Read(const Json& v, I& out, LoadContext& ctx, const std::string& p) {
        // Accepts signed and unsigned JSON integers but not 5.0, which the parser stores as
        // floating point. The two integer forms are range-checked apart, because a large unsigned
        // value would not survive a trip through int64_t.
        detail::Expect(v.is_number_integer(), v, "integer", ctx, p);
        // Converting as is would wrap silently and load a different number than the file holds.
        const bool fits = v.is_number_unsigned() ? std::in_range<I>(v.get<std::uint64_t>())
                                                 : std::in_range<I>(v.get<std::int64_t>());
        // For a std::uint8_t field, 300 would wrap to 44 and -1 to 255; both stop the load here.
        if (!fits) ctx.Fail(p, "integer " + v.dump() + " is out of range");
        out = v.get<I>();
    }
    static Json Write(const I& v, const DumpContext&) { return v; }
    static void Copy(const I& s, I& d, const CloneMap&) { d = s; }
};

template <class F>
struct FieldTraits<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static std::string Kind() { return std::is_same_v<F, float> ? "float" : "double"; }
    static void Read(const Json& v, F& out, LoadContext& ctx, const std::string& p) {
        detail::Expect(v.is_number(), v, "number", ctx, p);
        out = v.get<F>();
    }
    static Json Write(const F& v, const DumpContext&) { return v; }
    static void Copy(const F& s, F& d, const CloneMap&) { d = s; }
};

template <>
struct FieldTraits<std::string> {
    static std::string Kind() { return "string"; }
    static void Read(const Json& v, std::string& out, LoadContext& ctx, const std::string& p) {
        detail::Expect(v.is_string(), v, "string", ctx, p);
        out = v.get<std::string>();
    }
    static Json Write(const std::string& v, const DumpContext&) { return v; }
    static void Copy(const std::string& s, std::string& d, const CloneMap&) { d = s; }
};

// Vectors as arrays of numbers; 4-vectors (colours) also as "#rrggbb" or "#rrggbbaa".
template <int N>
struct VecTraits {
    using V = glm::vec<N, float, glm::defaultp>;
    static std::string Kind() { return "vec" + std::to_string(N); }
    static void Read(const Json& v, V& out, LoadContext& ctx, const std::string& p);
    // Writes the array form even for colours: one read from "#ff0000" comes out as [1.0, 0.0, 0.0,
    // 1.0].
    static Json Write(const V& v, const DumpContext&) {
        Json a = Json::array();
        for (int i = 0; i < N; ++i)
            a.push_back(v[i]);
        return a;
    }
    static void Copy(const V& s, V& d, const CloneMap&) { d = s; }
};
template <>
struct FieldTraits<glm::vec2> : VecTraits<2> {};
template <>
struct FieldTraits<glm::vec3> : VecTraits<3> {};
template <>
struct FieldTraits<glm::vec4> : VecTraits<4> {};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string Kind() { return "enum"; }
    static void Read(const Json& v, E& out, LoadContext& ctx, const std::string& p) {
        if constexpr (EnumNames<E>::defined) {
            if (v.is_string()) {
                // A name's position is its value: with the names "Idle" and "Run", the text "Run"
                // loads as 1. The list must therefore follow the enumeration from 0 without gaps.
                const auto& names = EnumNames<E>::Names();
                for (size_t i = 0; i < names.size(); ++i)
                    if (names[i] == v.get<std::string>()) {
                        out = static_cast<E>(i);
                        return;
                    }
                ctx.Fail(p, "unknown value \"" + v.get<std::string>() + "\"");
            }
        }
        // Reached for enumerations without names and for integers given to named ones. The integer
        // is taken as it stands, without consulting the names.
        detail::Expect(v.is_number_integer(), v, "enumeration name or integer", ctx, p);
        out = static_cast<E>(v.get<int>());
    }
    static Json Write(const E& v, const DumpContext&) {
        if constexpr (EnumNames<E>::defined) {
            const auto& names = EnumNames<E>::Names();
            // A negative value turns into a huge size_t and fails the bound check, so it is
            // written as an integer, like other values without a name.
            auto i = static_cast<size_t>(v);
            if (i < names.size()) return names[i];
        }
        return static_cast<int>(v);
    }
    static void Copy(const E& s, E& d, const CloneMap&) { d = s; }
};

// References by id: an object id names the object (or, for a component type, its first
// component of that type); a component id names that component.
template <class T>
struct FieldTraits<Ref<T>> {
    static std::string Kind() { return "ref"; }
    // Gives null when the target does not fit the field, and Read reports that as an error. An
    // object field also accepts a component's id and takes its owner, while a component id must
    // match the type itself: its object's other components are not searched.
    static T* FromTarget(const LoadContext::Target& t) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return t.object ? t.object : (t.component ? &t.component->Object() : nullptr);
        } else {
            if (t.component) return dynamic_cast<T*>(t.component);
            return t.object ? t.object->template GetComponent<T>() : nullptr;
        }
    }
    static void Read(const Json& v, Ref<T>& out, LoadContext& ctx, const std::string& p) {
        if (v.is_null()) {
            out.Reset();
            return;
        }
        detail::Expect(v.is_string(), v, "id string or null", ctx, p);
        std::string id = v.get<std::string>();
        // The callback runs after this function has returned, so it keeps the field's address and
        // its own copies of the id and the pointer text.
        Ref<T>* slot = &out;
        ctx.Defer([slot, id, p](const LoadContext& c) {
            T* target = FromTarget(c.Lookup(id, p));
            if (!target) c.Fail(p, "id \"" + id + "\" has no " + Kind() + " of the field's type");
            slot->Reset(target);
        });
    }
    static Json Write(const Ref<T>& v, const DumpContext& ctx) {
        T* t = v.Get();
        if (!t) return nullptr;
        if constexpr (std::is_same_v<T, SceneObject>)
            return ctx.Name(t);
        else
            return ctx.Name(dynamic_cast<const Component*>(t));
    }
    static void Copy(const Ref<T>& s, Ref<T>& d, const CloneMap& map) {
        T* t = s.Get();
        if constexpr (std::is_same_v<T, SceneObject>) {
            // A target inside the copied hierarchy is swapped for its copy, and one outside stays
            // shared. Copying a door whose field names its own handle gives the new handle, while
            // a field naming the player still names the same player.
            SceneObject* c = t ? map.Find<SceneObject>(t) : nullptr;
            d.Reset(c ? c : t);
        } else {
            // The map is keyed by Component addresses, so the lookup goes through Component and
            // the result is cast back to T. A target that is not a component finds nothing and
            // stays shared.
            auto* comp = dynamic_cast<Component*>(t);
            Component* c = comp ? map.Find<Component>(comp) : nullptr;
            d.Reset(c ? dynamic_cast<T*>(c) : t);
        }
    }
};

template <class F>
struct FieldTraits<std::vector<F>> {
    static std::string Kind() { return "list<" + FieldTraits<F>::Kind() + ">"; }
    static void Read(const Json& v, std::vector<F>& out, LoadContext& ctx, const std::string& p) {
        detail::Expect(v.is_array(), v, "array", ctx, p);
        // Drops the old contents, so resize makes fresh default elements. Otherwise records
        // already in the list would keep old values for fields the JSON leaves out.
        out.clear();
        out.resize(v.size());  // sized once: deferred references keep stable addresses
        for (size_t i = 0; i < v.size(); ++i)
            FieldTraits<F>::Read(v[i], out[i], ctx, p + "/" + std::to_string(i));
    }
    static Json Write(const std::vector<F>& v, const DumpContext& ctx) {
        Json a = Json::array();
        for (const F& f : v)
            a.push_back(FieldTraits<F>::Write(f, ctx));
        return a;
    }
    static void Copy(const std::vector<F>& s, std::vector<F>& d, const CloneMap& map) {
        d.clear();
        d.resize(s.size());
        // Copies element by element through the traits, since assigning the whole vector would
        // leave references inside the elements on the originals.
        for (size_t i = 0; i < s.size(); ++i)
            FieldTraits<F>::Copy(s[i], d[i], map);
    }
};

// Flags: vector<bool> has no bool& to read into.
template <>
struct FieldTraits<std::vector<bool>> {
    static std::string Kind() { return "list<bool>"; }
    static void Read(const Json& v, std::vector<bool>& out, LoadContext& ctx,
                     const std::string& p) {
        detail::Expect(v.is_array(), v, "array", ctx, p);
        out.assign(v.size(), false);
        for (size_t i = 0; i < v.size(); ++i) {
            detail::Expect(v[i].is_boolean(), v[i], "bool", ctx, p + "/" + std::to_string(i));
            out[i] = v[i].get<bool>();
        }
    }
    static Json Write(const std::vector<bool>& v, const DumpContext&) {
        Json a = Json::array();
        for (bool b : v)
            a.push_back(b);
        return a;
    }
    static void Copy(const std::vector<bool>& s, std::vector<bool>& d, const CloneMap&) { d = s; }
};

// Optional values: null is none.
template <class F>
struct FieldTraits<std::optional<F>> {
    static std::string Kind() { return "optional<" + FieldTraits<F>::Kind() + ">"; }
    static void Read(const Json& v, std::optional<F>& out, LoadContext& ctx, const std::string& p) {
        if (v.is_null()) {
            out.reset();
            return;
        }
        F value{};
        FieldTraits<F>::Read(v, value, ctx, p);
        out = std::move(value);
    }
    static Json Write(const std::optional<F>& v, const DumpContext& ctx) {
        return v ? FieldTraits<F>::Write(*v, ctx) : Json();
    }
    static void Copy(const std::optional<F>& s, std::optional<F>& d, const CloneMap& map) {
        if (!s) {
            d.reset();
            return;
        }
        F value{};
        FieldTraits<F>::Copy(*s, value, map);
        d = std::move(value);
    }
};

// Plain records registered with VG_RECORD: objects of their fields.
void ReadRecordFields(const TypeInfo& type, void* record, const Json& v, LoadContext& ctx,
                      const std::string& p);
Json WriteRecordFields(const TypeInfo& type, const void* record, const DumpContext& ctx);
void CopyRecordFields(const TypeInfo& type, const void* src, void* dst, const CloneMap& map);
const TypeInfo& RecordType(std::type_index type, const char* cppName);

// The traits for classes that have none of their own. Components are kept out, since fields name
// them through Ref instead of holding them. Lists and optionals build an element before reading
// it, so a default constructor is required.
template <class R>
struct FieldTraits<
    R, std::enable_if_t<std::is_class_v<R> && std::is_default_constructible_v<R> &&
                        !std::is_base_of_v<Component, R> && !HasOwnFieldTraits<R>::value>> {
    // Field calls this while the owning type is being registered, so a record must be registered
    // before the types that use it. Within one source file its VG_RECORD has to come first, as
    // static initialisers there run from top to bottom. Otherwise RecordType logs an error and
    // returns its blank type.
    static std::string Kind() { return "record:" + RecordType(typeid(R), typeid(R).name()).name; }
    static void Read(const Json& v, R& out, LoadContext& ctx, const std::string& p) {
        ReadRecordFields(RecordType(typeid(R), typeid(R).name()), &out, v, ctx, p);
    }
    static Json Write(const R& v, const DumpContext& ctx) {
        return WriteRecordFields(RecordType(typeid(R), typeid(R).name()), &v, ctx);
    }
    static void Copy(const R& s, R& d, const CloneMap& map) {
        CopyRecordFields(RecordType(typeid(R), typeid(R).name()), &s, &d, map);
    }
};

namespace detail {
template <class A>
constexpr ArgKind ArgKindOf() {
    using D = std::decay_t<A>;
    // bool is tested before the integers because std::is_integral holds for it too.
    if constexpr (std::is_same_v<D, bool>)
        return ArgKind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
        return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>)
        return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>)
        return ArgKind::String;
    else if constexpr (std::is_same_v<D, SceneObject*>)
        return ArgKind::Object;
    else
        return ArgKind::Component;
}
// Converts a message argument; false when the kinds don't fit.
template <class A>
bool ConvertArg(const Value& v, std::decay_t<A>& out) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&v)) return out = *b, true;
        return false;
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        if (auto* i = std::get_if<int>(&v)) return out = static_cast<D>(*i), true;
        return false;
    } else if constexpr (std::is_floating_point_v<D>) {
        if (auto* f = std::get_if<float>(&v)) return out = static_cast<D>(*f), true;
        // Integers widen to floating point, so 2 fits a float parameter. The reverse is refused:
        // an int parameter given 2.5 is reported as a bad argument.
        if (auto* i = std::get_if<int>(&v)) return out = static_cast<D>(*i), true;
        return false;
    } else if constexpr (std::is_same_v<D, std::string>) {
        if (auto* s = std::get_if<std::string>(&v)) return out = *s, true;
        return false;
    } else if constexpr (std::is_same_v<D, SceneObject*>) {
        if (auto* o = std::get_if<SceneObject*>(&v)) return out = *o, true;
        if (auto* c = std::get_if<Component*>(&v))
            return out = *c ? &(*c)->Object() : nullptr, true;
        if (std::holds_alternative<std::monostate>(v)) return out = nullptr, true;
        return false;
    } else {
        // A component of another type arrives as null and still counts as converted, so the method
        // is called and must expect null.
        if (auto* c = std::get_if<Component*>(&v)) return out = dynamic_cast<D>(*c), true;
        if (std::holds_alternative<std::monostate>(v)) return out = nullptr, true;
        return false;
    }
}
void ReportBadArgument(Component& self, std::string_view method, ArgKind expected,
                       const Value& got);

template <class T>
constexpr bool IsOwnUpdate() {
    // When T inherits Update unchanged, &T::Update has the type void (Component::*)(). An override
    // in T, or in a class between T and Component, changes that type. Update must not be
    // overloaded in T, or the expression does not compile.
    return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
}
template <class T>
constexpr bool IsOwnLateUpdate() {
    return !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
}
template <class T>
constexpr bool IsOwnFixedUpdate() {
    return !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
}
}  // namespace detail

template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class F>
    TypeBuilder& Field(std::string name, F T::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.kind = FieldTraits<F>::Kind();
        f.read = [member](void* o, const Json& v, LoadContext& ctx, const std::string& p) {
            FieldTraits<F>::Read(v, Owner(o)->*member, ctx, p);
        };
        f.write = [member](const void* o, const DumpContext& ctx) {
            return FieldTraits<F>::Write(Owner(o)->*member, ctx);
        };
        f.copy = [member](const void* s, void* d, const CloneMap& map) {
            FieldTraits<F>::Copy(Owner(s)->*member, Owner(d)->*member, map);
        };
        if constexpr (!std::is_base_of_v<Component, T> && !std::is_base_of_v<DataAsset, T>) {
            // Records are cheap to default-construct: keep their defaults for docs and dumps.
            T defaults{};
            DumpContext names;
            f.defaultValue = FieldTraits<F>::Write(defaults.*member, names);
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A method callable by name from messages, animation events and widget bindings.
    TypeBuilder& Method(std::string name, void (T::*fn)()) {
        // The wrapper drops whatever argument the caller sent.
        info_.methods.push_back(
            {std::move(name), ArgKind::None,
             [fn](Component& self, const Value&) { (static_cast<T&>(self).*fn)(); }});
        return *this;
    }
    template <class A>
    TypeBuilder& Method(std::string name, void (T::*fn)(A)) {
        // Copied before name is moved into the list, because the wrapper needs it later for the
        // error text.
        std::string n = name;
        info_.methods.push_back(
            {std::move(name), detail::ArgKindOf<A>(), [fn, n](Component& self, const Value& v) {
                 // The argument is held by value, so a method taking const std::string& refers to
                 // a local that lives through the call.
                 std::decay_t<A> arg{};
                 if (!detail::ConvertArg<A>(v, arg)) {
                     detail::ReportBadArgument(self, n, detail::ArgKindOf<A>(), v);
                     return;
                 }
                 (static_cast<T&>(self).*fn)(arg);
             }});
        return *this;
    }

    TypeBuilder& Order(int executionOrder) {
        info_.executionOrder = executionOrder;
        return *this;
    }

  private:
    // For components the void pointer must hold the address of the Component part, so it is cast
    // back to Component before going down to T. A direct cast would give a wrong address if T had
    // another base placed before Component.
    static T* Owner(void* o) {
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(static_cast<Component*>(o));
        else
            return static_cast<T*>(o);
    }
    static const T* Owner(const void* o) {
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<const T*>(static_cast<const Component*>(o));
        else
            return static_cast<const T*>(o);
    }
    TypeInfo& info_;
};

template <class T, class Base>
bool RegisterType(const char* name, TypeCategory category, void (*build)(TypeBuilder<T>&)) {
    TypeInfo info;
    info.name = name;
    info.type = typeid(T);
    info.baseType = typeid(Base);
    info.category = category;
    if constexpr (std::is_base_of_v<Component, T>) {
        info.hasUpdate = detail::IsOwnUpdate<T>();
        info.hasLateUpdate = detail::IsOwnLateUpdate<T>();
        info.hasFixedUpdate = detail::IsOwnFixedUpdate<T>();
        // An abstract component still gets a registry entry, but createComponent stays unset
        // because no instance can be made.
        if constexpr (!std::is_abstract_v<T>)
            info.createComponent = [] { return std::unique_ptr<Component>(new T()); };
    } else if constexpr (std::is_base_of_v<DataAsset, T>) {
        info.createAsset = [] {
            return std::static_pointer_cast<DataAsset>(std::make_shared<T>());
        };
    } else if constexpr (!std::is_void_v<T>) {
        // A shared_ptr<void> made from a shared_ptr<T> still destroys a T, so the holder need not
        // know the type.
        info.createRecord = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    }
    // Added before build runs, and build then writes into the registry's own entry through this
    // reference. The type can therefore be found while its fields are declared, as a record
    // holding a list of its own kind needs.
    TypeInfo& stored = Registry::Global().Add(std::move(info));
    TypeBuilder<T> builder(stored);
    build(builder);
    return true;
}

}  // namespace vg

#define VG_DETAIL_CAT2(a, b) a##b
#define VG_DETAIL_CAT(a, b) VG_DETAIL_CAT2(a, b)
// Declares the build function, registers the type from a static initialiser, then leaves the
// function's header open for the block after the macro. The registered name is T as spelled in the
// macro. Two registrations cannot share a line, since the line number makes their names unique.
// Use it in a source file: in a header it would register T again for each file that includes it.
#define VG_DETAIL_REGISTER(T, BASE, CATEGORY)                                          \
    static void VG_DETAIL_CAT(vgBuild_, __LINE__)(::vg::TypeBuilder<T> & t);           \
    [[maybe_unused]] static const bool VG_DETAIL_CAT(vgRegistered_, __LINE__) =        \
        ::vg::RegisterType<T, BASE>(#T, CATEGORY, &VG_DETAIL_CAT(vgBuild_, __LINE__)); \
    static void VG_DETAIL_CAT(vgBuild_, __LINE__)([[maybe_unused]] ::vg::TypeBuilder<T> & t)

// Registers a component type; the block that follows declares its fields and methods through `t`.
#define VG_COMPONENT(T, BASE) VG_DETAIL_REGISTER(T, BASE, ::vg::TypeCategory::Component)
// A plain record used as a field (or inside a data asset).
#define VG_RECORD(T) VG_DETAIL_REGISTER(T, void, ::vg::TypeCategory::Record)
// A data asset loaded by resource path.
#define VG_ASSET(T, BASE) VG_DETAIL_REGISTER(T, BASE, ::vg::TypeCategory::Asset)

// Names of an enumeration's values 0..n-1, for scene data and the dump. Use at global scope.
#define VG_ENUM_NAMES(E, ...)                                         \
    template <>                                                       \
    struct vg::EnumNames<E> {                                         \
        static constexpr bool defined = true;                         \
        static const std::vector<std::string>& Names() {              \
            static const std::vector<std::string> names{__VA_ARGS__}; \
            return names;                                             \
        }                                                             \
    }
