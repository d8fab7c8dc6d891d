#pragma once
// Reads scene and template files into objects through the type registry.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace vg {

class World;
class SceneObject;
struct Scene;
class LoadContext;

class SceneIO {
  public:
    // Parses a JSON file; a syntax error throws LoadError with the line and column.
    static nlohmann::json ReadFile(const std::filesystem::path& file,
                                   const std::string& displayName);

    // Builds the objects of a scene document into `scene` without lifecycle calls; the caller
    // activates the roots. Throws LoadError; on error nothing of the document is left behind.
    static void BuildScene(World& world, const nlohmann::json& doc, const std::string& file,
                           Scene& scene);

    // Builds a template document ({"object": {...}}) as a hidden original.
    static SceneObject& BuildTemplate(World& world, const nlohmann::json& doc,
                                      const std::string& file);

    // Levels of objects a file may nest (a root is level 1), templates included. Deeper files
    // fail to load, so nothing that walks a hierarchy can run out of stack on authored data.
    static constexpr int kMaxDepth = 256;

  private:
    // The object at `j` and its whole subtree.
    static SceneObject& BuildObject(World& world, const nlohmann::json& j,
                                    const std::string& pointer, SceneObject* parent,
                                    LoadContext& ctx, bool asTemplate);
    // The object at `j` alone, at level `depth`.
    static SceneObject& BuildOne(World& world, const nlohmann::json& j, const std::string& pointer,
                                 SceneObject* parent, int depth, LoadContext& ctx, bool asTemplate);
    static void ApplyObjectFields(World& world, SceneObject& o, const nlohmann::json& j,
                                  const std::string& pointer, LoadContext& ctx);
    static void BuildComponent(SceneObject& o, const nlohmann::json& j, const std::string& pointer,
                               LoadContext& ctx, bool mergeIntoExisting);
};

}  // namespace vg
