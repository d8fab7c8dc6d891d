#pragma once
// The sprites of a world, loaded once by name from data/sprites/<name>.png. A sidecar
// data/sprites/<name>.json may set how the picture is cut and placed:
//   { "pixelsPerUnit": 100, "pivot": [0.5, 0.5], "rect": [x, y, width, height] }
// (rect in texture pixels from the top-left; pivot normalised from the rectangle's bottom-left).
// A missing or unreadable picture logs one error naming it and yields a magenta placeholder;
// a broken sidecar logs one error naming the file and place and the defaults are used.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sprite.hpp"

namespace vg {

class World;

class SpriteLibrary {
  public:
    explicit SpriteLibrary(World& world) : world_(world) {}
    static SpriteLibrary& Of(World& world);

    SpritePtr Load(std::string_view name);
    // Makes a sprite available by name without a file (generated pictures, tests).
    void Add(SpritePtr sprite);
    size_t LoadedCount() const { return sprites_.size(); }

    // The stand-in for a missing sprite: a magenta box carrying the requested name.
    static SpritePtr Placeholder(std::string name);

  private:
    SpritePtr LoadFile(const std::string& name);

    World& world_;
    std::map<std::string, SpritePtr, std::less<>> sprites_;
};

}  // namespace vg
