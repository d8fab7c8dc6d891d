/*
 * Reads single values out of a parsed controller document and checks their kind on the way. The
 * readers for optional members look the key up, take the fallback when it is absent, and otherwise
 * check the value under its extended pointer. They depend on LoadContext::Fail not returning,
 * since the lines after a failed check use the value as if it had passed.
 */
#include "engine/anim/controller_json.hpp"

#include <cmath>

#include "engine/core/json_pointer.hpp"

namespace vg::anim_json {

std::string Child(const std::string& pointer, std::string_view key) {
    return JsonPointerChild(pointer, key);
}

std::string Child(const std::string& pointer, size_t index) {
    return JsonPointerChild(pointer, index);
}

void ExpectObject(const Json& v, const LoadContext& ctx, const std::string& pointer) {
    if (!v.is_object()) ctx.Fail(pointer, "expected object, got " + JsonKindName(v));
}

// Stops at the first key outside the list, so a misspelt optional member is an error instead of
// quietly becoming its default.
void AllowKeys(const Json& object, std::initializer_list<std::string_view> allowed,
               const LoadContext& ctx, const std::string& pointer) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (std::string_view k : allowed)
            known = known || it.key() == k;
        if (known) continue;
        std::string list;
        for (std::string_view k : allowed)
            list += (list.empty() ? "" : ", ") + std::string(k);
        ctx.Fail(Child(pointer, it.key()),
                 "unknown key \"" + it.key() + "\" (expected one of: " + list + ")");
    }
}

// The failure points at the object itself, because a missing member has no place of its own. The
// result refers into `object` and must not outlive it.
const Json& Required(const Json& object, const char* key, const LoadContext& ctx,
                     const std::string& pointer) {
    auto it = object.find(key);
    if (it == object.end()) ctx.Fail(pointer, std::string("missing \"") + key + "\"");
    return *it;
}

float Number(const Json& v, const LoadContext& ctx, const std::string& pointer) {
    if (!v.is_number()) ctx.Fail(pointer, "expected number, got " + JsonKindName(v));
    const float f = v.get<float>();
    // Checked after the narrowing to float: 1e39 is a finite double but becomes infinity here.
    if (!std::isfinite(f)) ctx.Fail(pointer, "number out of range");
    return f;
}

float NumberOr(const Json& object, const char* key, float fallback, const LoadContext& ctx,
               const std::string& pointer) {
    auto it = object.find(key);
    // Only an absent key gives the fallback; a null that is present still goes to Number and
    // fails.
    return it == object.end() ? fallback : Number(*it, ctx, Child(pointer, key));
}

bool BoolOr(const Json& object, const char* key, bool fallback, const LoadContext& ctx,
            const std::string& pointer) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_boolean()) ctx.Fail(Child(pointer, key), "expected bool, got " + JsonKindName(*it));
    return it->get<bool>();
}

std::string String(const Json& v, const LoadContext& ctx, const std::string& pointer) {
    if (!v.is_string()) ctx.Fail(pointer, "expected string, got " + JsonKindName(v));
    return v.get<std::string>();
}

std::string StringOr(const Json& object, const char* key, std::string fallback,
                     const LoadContext& ctx, const std::string& pointer) {
    auto it = object.find(key);
    return it == object.end() ? fallback : String(*it, ctx, Child(pointer, key));
}

const Json& ArrayOr(const Json& object, const char* key, const LoadContext& ctx,
                    const std::string& pointer) {
    // Static, so the returned reference stays valid after the call when the key is absent, and
    // callers can loop over the result without a special case.
    static const Json empty = Json::array();
    auto it = object.find(key);
    if (it == object.end()) return empty;
    if (!it->is_array()) ctx.Fail(Child(pointer, key), "expected array, got " + JsonKindName(*it));
    return *it;
}

const Json& ObjectOr(const Json& object, const char* key, const LoadContext& ctx,
                     const std::string& pointer) {
    static const Json empty = Json::object();
    auto it = object.find(key);
    if (it == object.end()) return empty;
    ExpectObject(*it, ctx, Child(pointer, key));
    return *it;
}

}  // namespace vg::anim_json
