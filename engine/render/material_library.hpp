#pragma once
// The shared materials of a world, by name, and the world's global material values. Built in:
// "Default" (Sprite shader) and "Highlight" (the glowing sprite shader). Others are files
// data/materials/<name>.json:
//   { "shader": "Highlight", "floats": { "_HideSprite": 0 }, "colors": { "_Tint": "#ff8000" } }
// A missing or broken file logs one error naming it, and the name gets a copy of "Default".
#include <map>
#include <string>
#include <string_view>

#include "engine/render/material.hpp"

namespace vg {

class World;

class MaterialLibrary {
  public:
    explicit MaterialLibrary(World& world);
    static MaterialLibrary& Of(World& world);

    MaterialPtr Load(std::string_view name);
    const MaterialPtr& Default() const { return default_; }
    MaterialGlobals& Globals() { return globals_; }

  private:
    MaterialPtr LoadFile(const std::string& name);

    World& world_;
    MaterialPtr default_;
    MaterialGlobals globals_;
    std::map<std::string, MaterialPtr, std::less<>> materials_;
};

}  // namespace vg
