/*
 * Maps resource paths to files under the data directory, builds templates and assets from them,
 * and answers repeated requests from caches. The template cache holds plain pointers to objects
 * built in world_, while the asset cache shares ownership with callers. Failed templates are
 * remembered in failed_, but failed assets are not, so a broken asset is read and logged again on
 * each request. LoadTemplate and LoadAsset turn a LoadError into a log entry and a null result,
 * whereas ReadJson lets it reach the caller.
 */
#include "engine/core/resources.hpp"

#include <algorithm>

#include "engine/core/data_asset.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_io.hpp"
#include "engine/core/world.hpp"

namespace vg {

Resources::Resources(World& world, std::filesystem::path dataDir)
    : world_(world), dataDir_(std::move(dataDir)) {}

Resources::~Resources() = default;

std::optional<std::filesystem::path> Resources::Resolve(std::string_view relative) const {
    std::filesystem::path rel(relative);
    // Joining an absolute path with operator/ would discard dataDir_ altogether.
    if (rel.is_absolute()) return std::nullopt;
    // Normalizing first allows inner steps back: "a/../b.json" becomes "b.json" and passes, while
    // "a/../../b.json" becomes "../b.json" and is refused.
    for (const auto& part : rel.lexically_normal())
        if (part == "..") return std::nullopt;
    return dataDir_ / rel;
}

Json Resources::ReadJson(std::string_view relative) const {
    auto file = Resolve(relative);
    if (!file) throw LoadError(std::string(relative) + ": path leaves the data directory");
    return SceneIO::ReadFile(*file, file->string());
}

bool Resources::TemplateExists(std::string_view resourcePath) const {
    // Only the presence of the file is checked, so true does not promise that LoadTemplate will
    // succeed.
    auto file = Resolve("templates/" + std::string(resourcePath) + ".json");
    return file && std::filesystem::exists(*file);
}

SceneObject* Resources::LoadTemplate(std::string_view resourcePath) {
    auto it = templates_.find(resourcePath);
    if (it != templates_.end()) return it->second;
    // A path that failed once stays failed for the life of this object, even if its file appears
    // later.
    if (failed_.count(resourcePath)) return nullptr;
    std::string rel = "templates/" + std::string(resourcePath) + ".json";
    auto file = Resolve(rel);
    if (!file || !std::filesystem::exists(*file)) {
        failed_[std::string(resourcePath)] = true;
        return nullptr;  // absent templates are a normal answer (singletons probe for them)
    }
    // Reached when building a template leads back to its own path, directly or through another
    // template. The null result makes BuildObject fail, and the exception then unwinds to the
    // outer LoadTemplate calls, which record their paths as failed.
    if (loading_.count(resourcePath)) {
        // Building it again would recurse until the stack runs out.
        log::Error(file->string() + ": template \"" + std::string(resourcePath) +
                   "\" includes itself");
        return nullptr;
    }
    loading_.emplace(resourcePath);
    try {
        Json doc = SceneIO::ReadFile(*file, file->string());
        SceneObject& root = SceneIO::BuildTemplate(world_, doc, file->string());
        // The entry must go on both the success and the error path, or a later request would look
        // like a cycle.
        loading_.erase(std::string(resourcePath));
        templates_[std::string(resourcePath)] = &root;
        return &root;
    } catch (const LoadError& e) {
        loading_.erase(std::string(resourcePath));
        log::Error(e.what());
        failed_[std::string(resourcePath)] = true;
        return nullptr;
    }
}

std::shared_ptr<DataAsset> Resources::LoadAsset(std::string_view resourcePath) {
    auto it = assets_.find(resourcePath);
    if (it != assets_.end()) return it->second;
    std::string rel = "assets/" + std::string(resourcePath) + ".json";
    auto file = Resolve(rel);
    if (!file || !std::filesystem::exists(*file)) return nullptr;
    try {
        Json doc = SceneIO::ReadFile(*file, file->string());
        LoadContext ctx(file->string(), &world_);
        // The lines below use the type string and the type pointer unchecked, so they rely on Fail
        // not returning.
        if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string())
            ctx.Fail("/type", "missing asset type");
        const TypeInfo* type = Registry::Global().Find(doc["type"].get<std::string>());
        if (!type || type->category != TypeCategory::Asset || !type->createAsset)
            ctx.Fail("/type", "unknown asset type \"" + doc["type"].get<std::string>() + "\"");
        std::shared_ptr<DataAsset> asset = type->createAsset();
        asset->type_ = type;
        asset->resourcePath_ = std::string(resourcePath);
        if (doc.contains("fields"))
            ReadRecordFields(*type, asset.get(), doc["fields"], ctx, "/fields");
        for (auto m = doc.begin(); m != doc.end(); ++m)
            if (m.key() != "type" && m.key() != "fields")
                ctx.Fail("/" + m.key(), "unknown asset key \"" + m.key() + "\"");
        // The asset enters the cache only after this succeeds, so a failed load leaves no partial
        // asset for later callers.
        ctx.ResolveAll();
        assets_[std::string(resourcePath)] = asset;
        return asset;
    } catch (const LoadError& e) {
        log::Error(e.what());
        return nullptr;
    }
}

std::vector<std::shared_ptr<DataAsset>> Resources::LoadAllAssets(const TypeInfo& type) {
    std::vector<std::shared_ptr<DataAsset>> out;
    std::filesystem::path root = dataDir_ / "assets";
    std::error_code ec;
    // A missing assets directory gives an empty list; the error_code overload keeps it from
    // throwing.
    if (!std::filesystem::is_directory(root, ec)) return out;
    std::vector<std::filesystem::path> files;
    for (auto& entry : std::filesystem::recursive_directory_iterator(root, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    // Directory iteration has no specified order, so sorting keeps the result order stable.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        // Rebuilds the path that LoadAsset expects: "assets/items/key.json" becomes "items/key",
        // with forward slashes on every platform, so both ways of loading share one cache entry.
        std::string rel = std::filesystem::relative(f, root).replace_extension().generic_string();
        auto asset = LoadAsset(rel);
        // The type is known only after loading, so assets of other types are loaded and cached
        // too, then left out. Broken files come back null and are skipped.
        if (asset && asset->Type() && asset->Type()->IsA(type)) out.push_back(asset);
    }
    return out;
}

}  // namespace vg
