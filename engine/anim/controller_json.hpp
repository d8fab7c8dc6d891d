#pragma once
// Small readers for the animator controller file: each checks one value and fails with the
// file, the JSON pointer and the problem.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/fields.hpp"

namespace vg::anim_json {

std::string Child(const std::string& pointer, std::string_view key);
std::string Child(const std::string& pointer, size_t index);

void ExpectObject(const Json& v, const LoadContext& ctx, const std::string& pointer);
// Every key of `object` must be one of `allowed`.
void AllowKeys(const Json& object, std::initializer_list<std::string_view> allowed,
               const LoadContext& ctx, const std::string& pointer);
const Json& Required(const Json& object, const char* key, const LoadContext& ctx,
                     const std::string& pointer);

float Number(const Json& v, const LoadContext& ctx, const std::string& pointer);
float NumberOr(const Json& object, const char* key, float fallback, const LoadContext& ctx,
               const std::string& pointer);
bool BoolOr(const Json& object, const char* key, bool fallback, const LoadContext& ctx,
            const std::string& pointer);
std::string String(const Json& v, const LoadContext& ctx, const std::string& pointer);
std::string StringOr(const Json& object, const char* key, std::string fallback,
                     const LoadContext& ctx, const std::string& pointer);
// An optional array member; an empty array when absent.
const Json& ArrayOr(const Json& object, const char* key, const LoadContext& ctx,
                    const std::string& pointer);
// An optional object member; an empty object when absent.
const Json& ObjectOr(const Json& object, const char* key, const LoadContext& ctx,
                     const std::string& pointer);

}  // namespace vg::anim_json
