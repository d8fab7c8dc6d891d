/*
 * Maps sorting layer names to their positions in an ordered list, which the sprite sort uses as
 * its first key. The list is settled once in the constructor, from the file or the built-in names,
 * and stays fixed afterwards, so an edited file has no effect on an existing object. Index()
 * relies on the constructor leaving "Default" in the list.
 */
#include "engine/render/sorting_layers.hpp"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"

namespace vg {

namespace {

const char* const kFile = "sorting_layers.json";

std::vector<std::string> ReadLayers(const Json& doc, const std::string& file) {
    LoadContext ctx(file, nullptr);
    if (!doc.is_object()) ctx.Fail("", "expected an object, got " + JsonKindName(doc));
    // Unknown keys are refused, so a misspelt "layers" is reported by its own name.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "layers") ctx.Fail("/" + it.key(), "unknown key \"" + it.key() + "\"");
    if (!doc.contains("layers")) ctx.Fail("/layers", "missing list of layer names");
    std::vector<std::string> names;
    FieldTraits<std::vector<std::string>>::Read(doc["layers"], names, ctx, "/layers");
    // Looks for each name among the entries before it, so the later copy is reported: "A", "B",
    // "A" fails at /layers/2.
    for (size_t i = 0; i < names.size(); ++i)
        if (std::find(names.begin(), names.begin() + static_cast<long>(i), names[i]) !=
            names.begin() + static_cast<long>(i))
            ctx.Fail("/layers/" + std::to_string(i), "layer \"" + names[i] + "\" is listed twice");
    return names;
}

}  // namespace

SortingLayers::SortingLayers(World& world) {
    names_ = {"Background", "Default", "Foreground"};
    Resources& resources = world.GetResources();
    auto file = resources.Resolve(kFile);
    if (!file || !std::filesystem::exists(*file)) return;
    try {
        names_ = ReadLayers(resources.ReadJson(kFile), file->string());
        if (std::find(names_.begin(), names_.end(), "Default") == names_.end()) {
            names_.push_back("Default");
            // Sky, Ground becomes Sky, Ground, Default and then Default, Sky, Ground, so Sky moves
            // from index 0 to 1.
            std::rotate(names_.begin(), names_.end() - 1, names_.end());  // to the front
        }
    } catch (const LoadError& e) {
        log::Error(std::string(e.what()) + " (using the default sorting layers)");
        names_ = {"Background", "Default", "Foreground"};
    }
}

SortingLayers& SortingLayers::Of(World& world) {
    if (auto* s = world.Service<SortingLayers>()) return *s;
    return world.SetService(std::make_shared<SortingLayers>(world));
}

int SortingLayers::Index(std::string_view name) {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    // Remembers the name so that a lookup repeated in every frame logs once.
    if (unknown_.find(name) == unknown_.end()) {
        log::Error("Unknown sorting layer \"" + std::string(name) + "\"; drawn as \"Default\"");
        unknown_.emplace(std::string(name), 0);
    }
    // Ends after one more call, because "Default" is found in the loop above.
    return Index("Default");
}

}  // namespace vg
