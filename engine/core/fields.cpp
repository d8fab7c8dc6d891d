/*
 * Holds the parts of loading, dumping and copying that work on a TypeInfo instead of a C++ type,
 * plus the vector reader. Errors leave through LoadContext::Fail as an exception, so reading stops
 * at the first problem and fields read before it keep their new values. Declare gathers ids while
 * references wait in deferred_ for ResolveAll. The record functions call each field's stored
 * function, which leads back into the traits and so handles nested records.
 */
#include "engine/core/fields.hpp"

#include <cstdio>

#include "engine/core/log.hpp"

namespace vg {

std::string JsonKindName(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "integer";
        case Json::value_t::number_float:
            return "number";
        case Json::value_t::string:
            return "string";
        case Json::value_t::array:
            return "array";
        case Json::value_t::object:
            return "object";
        default:
            return "value";
    }
}

void LoadContext::Fail(const std::string& pointer, const std::string& problem) const {
    // An empty pointer means the root of the document and is shown as a slash.
    throw LoadError(file_ + ": " + (pointer.empty() ? "/" : pointer) + ": " + problem);
}

void LoadContext::Declare(const std::string& id, SceneObject* object, Component* component,
                          const std::string& pointer) {
    // emplace leaves an existing entry alone and reports false. Objects and components share one
    // set of ids, so an id used for both also stops the load.
    if (!ids_.emplace(id, Target{object, component}).second)
        Fail(pointer, "duplicate id \"" + id + "\"");
}

LoadContext::Target LoadContext::Lookup(const std::string& id, const std::string& pointer) const {
    auto it = ids_.find(id);
    if (it == ids_.end()) Fail(pointer, "dangling id \"" + id + "\"");
    return it->second;
}

void LoadContext::ResolveAll() {
    // Moved out first, so the queue is empty even if a lookup throws, and a second call repeats
    // nothing.
    auto pending = std::move(deferred_);
    deferred_.clear();
    for (auto& resolve : pending)
        resolve(*this);
}

Json DumpContext::Name(const SceneObject* object) const {
    return object ? Json(object->Path()) : Json();
}

Json DumpContext::Name(const Component* component) const {
    if (!component) return nullptr;
    return component->Object().Path() + "#" + component->Type().name;
}

template <int N>
void VecTraits<N>::Read(const Json& v, V& out, LoadContext& ctx, const std::string& p) {
    if constexpr (N == 4) {
        if (v.is_string()) {
            const std::string s = v.get<std::string>();
            // Alpha starts opaque because the short form never sets it: "#ff8000" gives 255, 128,
            // 0 and 255, or about (1, 0.5, 0, 1).
            unsigned r = 0, g = 0, b = 0, a = 255;
            // The length is tested too, since sscanf ignores text left over after the last
            // conversion.
            bool ok =
                (s.size() == 7 && std::sscanf(s.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3) ||
                (s.size() == 9 && std::sscanf(s.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4);
            if (!ok) ctx.Fail(p, "expected colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + s + "\"");
            out = V(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
            return;
        }
    }
    if (!v.is_array() || v.size() != N)
        ctx.Fail(p, "expected array of " + std::to_string(N) + " numbers, got " + JsonKindName(v));
    for (int i = 0; i < N; ++i) {
        if (!v[static_cast<size_t>(i)].is_number())
            ctx.Fail(p + "/" + std::to_string(i),
                     "expected number, got " + JsonKindName(v[static_cast<size_t>(i)]));
        out[i] = v[static_cast<size_t>(i)].get<float>();
    }
}
// Read is defined in this file, so the lengths used elsewhere are instantiated here. Another
// length needs its own line.
template struct VecTraits<2>;
template struct VecTraits<3>;
template struct VecTraits<4>;

const TypeInfo& RecordType(std::type_index type, const char* cppName) {
    const TypeInfo* t = Registry::Global().Find(type);
    if (!t) {
        log::Error(std::string("Record type used as a field is not registered: ") + cppName);
        // Gives callers a valid reference to return, shared by all unregistered types.
        static TypeInfo empty;
        return empty;
    }
    return *t;
}

void ReadRecordFields(const TypeInfo& type, void* record, const Json& v, LoadContext& ctx,
                      const std::string& p) {
    if (!v.is_object()) ctx.Fail(p, "expected object (" + type.name + "), got " + JsonKindName(v));
    // Walks the keys that are present, so a field missing from the JSON keeps the value the record
    // already had.
    for (auto it = v.begin(); it != v.end(); ++it) {
        const FieldInfo* f = type.FindField(it.key());
        if (!f) ctx.Fail(p + "/" + it.key(), "unknown field \"" + it.key() + "\" of " + type.name);
        f->read(record, it.value(), ctx, p + "/" + it.key());
    }
}

Json WriteRecordFields(const TypeInfo& type, const void* record, const DumpContext& ctx) {
    Json out = Json::object();
    // Going through the chain includes fields declared by base types, which type.fields alone
    // would leave out.
    for (const TypeInfo* t : type.Chain())
        for (const FieldInfo& f : t->fields)
            out[f.name] = f.write(record, ctx);
    return out;
}

void CopyRecordFields(const TypeInfo& type, const void* src, void* dst, const CloneMap& map) {
    for (const TypeInfo* t : type.Chain())
        for (const FieldInfo& f : t->fields)
            f.copy(src, dst, map);
}

namespace detail {
void ReportBadArgument(Component& self, std::string_view method, ArgKind expected,
                       const Value& got) {
    log::Error("Method '" + std::string(method) + "' of '" + self.Type().name + "' on '" +
               self.Name() + "' takes " + ArgKindName(expected) + ", got " + DescribeValue(got));
}
}  // namespace detail

}  // namespace vg
