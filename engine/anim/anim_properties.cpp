/*
 * Keeps one table for the whole program, from property name to the functions that write and read
 * it. Registering, finding and listing all go through Get, which adds the built-in groups on first
 * use, so a later registration under a built-in name is refused.
 */
#include "engine/anim/anim_properties.hpp"

#include <map>
#include <memory>

#include "engine/core/log.hpp"

namespace vg {
namespace {

struct Table {
    bool builtinsAdded = false;
    // Nodes of a map never move: curves hold pointers to the entries.
    std::map<std::string, AnimProperty, std::less<>> entries;
};

Table& Storage() {
    static Table table;
    return table;
}

Table& Get() {
    Table& table = Storage();
    if (!table.builtinsAdded) {
        // Set first: the built-in groups register through this same table.
        table.builtinsAdded = true;
        RegisterTransformProperties();
        RegisterSpriteRendererProperties();
        RegisterGraphicProperties();
    }
    return table;
}

}  // namespace

bool AnimProperties::Register(std::string name, AnimProperty property) {
    Table& table = Get();
    if (!property.set) {
        log::Error("Animation property '" + name + "' registered without a setter");
        return false;
    }
    // emplace leaves an existing entry untouched. The name is copied, not moved, because the error
    // line still needs it.
    if (!table.entries.emplace(name, std::move(property)).second) {
        log::Error("Animation property '" + name + "' is already registered");
        return false;
    }
    return true;
}

// Returns null for an unknown name. The pointer stays valid as other properties are added.
const AnimProperty* AnimProperties::Find(std::string_view name) {
    const Table& table = Get();
    auto it = table.entries.find(name);
    return it == table.entries.end() ? nullptr : &it->second;
}

std::vector<std::string> AnimProperties::Names() {
    std::vector<std::string> names;
    for (const auto& [name, property] : Get().entries)
        names.push_back(name);
    return names;
}

}  // namespace vg
