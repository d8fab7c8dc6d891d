/*
 * Builds the object names of singletons and looks up registered type names, with a static fallback
 * because the name is returned by reference.
 */
#include "game/core/singletons/singletons.hpp"

namespace veldgrim::detail {

std::string SingletonObjectName(const std::string& typeName) {
    return "SceneSingleton<" + typeName + ">";
}

const std::string& RegisteredName(const std::type_info& type) {
    const vg::TypeInfo* info = vg::Registry::Global().Find(std::type_index(type));
    if (info) return info->name;
    static const std::string unknown = "Unregistered";
    return unknown;
}

}  // namespace veldgrim::detail
