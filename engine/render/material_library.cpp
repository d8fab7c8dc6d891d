/*
 * Resolves material names to shared objects: a cached entry first, then a JSON file parsed into a
 * new material, then a renamed copy of the default. The library is created on first use as a
 * service of its world. Load stores whatever LoadFile returns, and a LoadError from a bad file
 * ends as a log line there instead of reaching the caller.
 */
#include "engine/render/material_library.hpp"

#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"

namespace vg {

namespace {

MaterialShader ReadShader(const Json& v, const LoadContext& ctx) {
    if (v == "Sprite") return MaterialShader::Sprite;
    if (v == "Highlight") return MaterialShader::Highlight;
    // Fail does not return, so no value is needed after it; a non-string such as 1 also ends here,
    // since it equals neither name.
    ctx.Fail("/shader", "expected \"Sprite\" or \"Highlight\", got " + v.dump());
}

// Throws LoadError naming the file and the place.
void ReadMaterial(const Json& doc, Material& m, LoadContext& ctx) {
    if (!doc.is_object()) ctx.Fail("", "expected an object, got " + JsonKindName(doc));
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = it.value();
        if (key == "shader") {
            m.SetShader(ReadShader(v, ctx));
        } else if (key == "floats" || key == "colors") {
            if (!v.is_object()) ctx.Fail("/" + key, "expected an object, got " + JsonKindName(v));
            for (auto p = v.begin(); p != v.end(); ++p) {
                std::string where = "/" + key + "/" + p.key();
                if (key == "floats") {
                    float f = 0;
                    FieldTraits<float>::Read(p.value(), f, ctx, where);
                    m.SetFloat(p.key(), f);
                } else {
                    glm::vec4 c{1.0f};
                    FieldTraits<glm::vec4>::Read(p.value(), c, ctx, where);
                    m.SetColor(p.key(), c);
                }
            }
        } else {
            // Unknown keys are rejected so that a misspelt one fails the whole file instead of
            // being silently ignored.
            ctx.Fail("/" + key, "unknown material key \"" + key + "\"");
        }
    }
}

}  // namespace

MaterialLibrary::MaterialLibrary(World& world)
    : world_(world), default_(std::make_shared<Material>("Default")) {
    // The map shares default_ itself, so a change made through Load("Default") also shows in
    // fallback copies cloned afterwards.
    materials_["Default"] = default_;
    materials_["Highlight"] = std::make_shared<Material>("Highlight", MaterialShader::Highlight);
}

MaterialLibrary& MaterialLibrary::Of(World& world) {
    if (auto* s = world.Service<MaterialLibrary>()) return *s;
    return world.SetService(std::make_shared<MaterialLibrary>(world));
}

MaterialPtr MaterialLibrary::Load(std::string_view name) {
    auto it = materials_.find(name);
    if (it != materials_.end()) return it->second;
    MaterialPtr m = LoadFile(std::string(name));
    materials_.emplace(std::string(name), m);  // failures too: one error per name
    return m;
}

MaterialPtr MaterialLibrary::LoadFile(const std::string& name) {
    Resources& resources = world_.GetResources();
    std::string relative = "materials/" + name + ".json";
    auto file = name.empty() ? std::nullopt : resources.Resolve(relative);
    // The copy keeps the requested name, so a field holding it is written back under that name.
    auto fallback = [&] { return default_->Clone(name); };
    if (!file || !std::filesystem::exists(*file)) {
        log::Error("Missing material \"" + name + "\": no file " + relative +
                   " in the data directory; using the default material");
        return fallback();
    }
    try {
        // Filled inside the try, so a file that fails halfway discards its partly read material.
        auto m = std::make_shared<Material>(name);
        LoadContext ctx(file->string(), &world_);
        ReadMaterial(resources.ReadJson(relative), *m, ctx);
        return m;
    } catch (const LoadError& e) {
        log::Error(std::string(e.what()) + " (material \"" + name + "\" uses the default)");
        return fallback();
    }
}

}  // namespace vg
