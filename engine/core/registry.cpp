/*
 * Types are filed twice: byName_ owns each TypeInfo and byType_ points into it. Lookups first run
 * Link, which turns each baseType into a base pointer, and the TypeInfo searches then follow those
 * pointers from derived to base. Adding a type clears linked_, so the next lookup links again.
 */
#include "engine/core/registry.hpp"

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"

namespace vg {

Registry& Registry::Global() {
    // A function-local static is built on first use, so static initializers in other translation
    // units can register types whatever order they run in.
    static Registry registry;
    return registry;
}

TypeInfo& Registry::Add(TypeInfo info) {
    // The heap allocation keeps the address fixed, so byType_, base pointers and the returned
    // reference survive later insertions into the maps.
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    TypeInfo& ref = *owned;
    if (byName_.count(ref.name)) log::Error("Type registered twice: " + ref.name);
    byType_[ref.type] = &ref;
    byName_[ref.name] = std::move(owned);
    linked_ = false;
    return ref;
}

// Linking waits for the first lookup because a derived type may register before its base.
void Registry::Link() const {
    if (linked_) return;
    for (auto& [name, info] : byName_) {
        // An unregistered base, such as the typeid(void) of Component, gives null and so ends
        // every walk up the chain.
        auto it = byType_.find(info->baseType);
        info->base = it == byType_.end() ? nullptr : it->second;
    }
    linked_ = true;
}

const TypeInfo* Registry::Find(std::string_view name) const {
    Link();
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::Find(std::type_index type) const {
    Link();
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> Registry::All() const {
    Link();
    std::vector<const TypeInfo*> out;
    for (auto& [name, info] : byName_)
        out.push_back(info.get());
    return out;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

// The search starts at the most derived type, so a field declared there hides a base field of the
// same name.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const FieldInfo& f : t->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const MethodInfo& m : t->methods)
            if (m.name == methodName) return &m;
    return nullptr;
}

std::vector<const TypeInfo*> TypeInfo::Chain() const {
    // Inserting at the front reverses the walk: a Lamp derived from Component gives Component,
    // then Lamp.
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base)
        chain.insert(chain.begin(), t);
    return chain;
}

// The root of every component type.
static const bool kComponentRegistered = [] {
    TypeInfo info;
    info.name = "Component";
    info.type = typeid(Component);
    info.baseType = typeid(void);
    Registry::Global().Add(std::move(info));
    return true;
}();

}  // namespace vg
