/*
 * Finds, reads and caches the animator controllers of one world. Load looks in the cache first,
 * then resolves the path, parses the text and hands the document to ReadAnimatorController. A
 * LoadError on that way is logged and turned into a null result.
 */
#include "engine/anim/controller_library.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/anim/controller_reader.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "engine/text/strict_json.hpp"

namespace vg {
namespace {

std::shared_ptr<AnimatorController> ReadFile(const std::filesystem::path& file,
                                             const std::string& resourcePath) {
    const std::string name = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) throw LoadError(name + ": /: no such animator controller file");
    std::stringstream text;
    text << in.rdbuf();
    Json doc;
    try {
        // Strict: a state or parameter named twice would otherwise silently keep the last one.
        doc = ParseJsonStrict(text.str());
    } catch (const JsonInputError& e) {
        // Becomes a LoadError, the one type Load catches, with an empty pointer written as / for
        // the document root.
        throw LoadError(name + ": " + (e.Pointer().empty() ? "/" : e.Pointer()) + ": " +
                        e.Reason());
    }
    return ReadAnimatorController(doc, name, resourcePath);
}

}  // namespace

AnimatorControllers& AnimatorControllers::Of(World& world) {
    // The first call for a world creates the service; later ones find it, so its users share the
    // cache and the once-only messages.
    if (auto* existing = world.Service<AnimatorControllers>()) return *existing;
    return world.SetService(std::make_shared<AnimatorControllers>(world));
}

std::shared_ptr<const AnimatorController> AnimatorControllers::Load(std::string_view resourcePath) {
    auto it = loaded_.find(resourcePath);
    if (it != loaded_.end()) return it->second;
    const std::string relative = "animators/" + std::string(resourcePath) + ".json";
    std::shared_ptr<const AnimatorController> controller;
    try {
        auto file = world_.GetResources().Resolve(relative);
        if (!file) throw LoadError(relative + ": /: path leaves the data directory");
        controller = ReadFile(*file, std::string(resourcePath));
    } catch (const LoadError& e) {
        log::Error(e.what());
    }
    // Stored even when null, so a broken file is neither read nor logged again; mending it on disk
    // does not change this entry.
    loaded_.emplace(std::string(resourcePath), controller);
    return controller;
}

}  // namespace vg
