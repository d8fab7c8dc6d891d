#pragma once
// Authored data by resource path: object templates (data/templates/<path>.json) and data assets
// (data/assets/<path>.json). Paths are relative to the data directory and may not leave it.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace vg {

class World;
class SceneObject;
class DataAsset;
struct TypeInfo;

class Resources {
  public:
    Resources(World& world, std::filesystem::path dataDir);
    ~Resources();

    const std::filesystem::path& DataDir() const { return dataDir_; }
    // The file for a path relative to the data directory; none when it would escape it.
    std::optional<std::filesystem::path> Resolve(std::string_view relative) const;

    // The template's hidden original (clone it with World::Instantiate); nullptr when missing or
    // broken (the error is logged once per path).
    SceneObject* LoadTemplate(std::string_view resourcePath);
    bool TemplateExists(std::string_view resourcePath) const;

    std::shared_ptr<DataAsset> LoadAsset(std::string_view resourcePath);
    // Every asset file under data/assets/ whose type is `type` (or derives from it).
    std::vector<std::shared_ptr<DataAsset>> LoadAllAssets(const TypeInfo& type);

    // Parsed JSON of any data file; throws LoadError naming the file and the place.
    nlohmann::json ReadJson(std::string_view relative) const;

  private:
    World& world_;
    std::filesystem::path dataDir_;
    std::map<std::string, SceneObject*, std::less<>> templates_;
    std::map<std::string, std::shared_ptr<DataAsset>, std::less<>> assets_;
    std::map<std::string, bool, std::less<>> failed_;
    std::set<std::string, std::less<>> loading_;  // templates being built, to catch cycles
};

}  // namespace vg
