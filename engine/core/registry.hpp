#pragma once
// The type registry: every component, record and data asset type registers its name, base type,
// fields (name, kind, default) and named methods. Scene files, templates, the state dump,
// animation events and widget bindings all go through it.
//
//   VG_COMPONENT(Lamp, vg::Component) {
//       t.Field("Brightness", &Lamp::Brightness);
//       t.Method("Toggle", &Lamp::Toggle);
//       t.Order(10);
//   }
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/value.hpp"

namespace vg {

class Component;
class DataAsset;
class LoadContext;
class CloneMap;
class DumpContext;
using Json = nlohmann::json;

struct FieldInfo {
    std::string name;
    std::string kind;
    Json defaultValue;
    // `owner` points at the declaring type (a Component* for components, the record itself
    // otherwise).
    std::function<void(void* owner, const Json& value, LoadContext& ctx,
                       const std::string& pointer)>
        read;
    std::function<Json(const void* owner, const DumpContext& ctx)> write;
    std::function<void(const void* src, void* dst, const CloneMap& map)> copy;
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component& self, const Value& arg)> call;
};

enum class TypeCategory { Component, Record, Asset };

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::type_index baseType = typeid(void);
    const TypeInfo* base = nullptr;  // linked after static registration
    TypeCategory category = TypeCategory::Component;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    int executionOrder = 0;
    bool hasUpdate = false, hasLateUpdate = false, hasFixedUpdate = false;
    std::function<std::unique_ptr<Component>()> createComponent;
    std::function<std::shared_ptr<void>()> createRecord;
    std::function<std::shared_ptr<DataAsset>()> createAsset;
    bool IsA(const TypeInfo& other) const;
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    // Own fields of this type and its bases, bases first.
    std::vector<const TypeInfo*> Chain() const;
};

class Registry {
  public:
    static Registry& Global();

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    std::vector<const TypeInfo*> All() const;

    TypeInfo& Add(TypeInfo info);

  private:
    void Link() const;
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::map<std::type_index, TypeInfo*> byType_;
    mutable bool linked_ = false;
};

}  // namespace vg
