#pragma once
// The enabled sprite renderers of a world, kept up to date by their OnEnable/OnDisable so that
// drawing never scans every object. The world always disables a renderer before destroying it,
// so no entry outlives its renderer.
#include <vector>

namespace vg {

class World;
class SpriteRenderer;

class RenderList {
  public:
    static RenderList& Of(World& world);

    void Add(SpriteRenderer& renderer);
    void Remove(SpriteRenderer& renderer);
    const std::vector<SpriteRenderer*>& Renderers() const { return renderers_; }

  private:
    std::vector<SpriteRenderer*> renderers_;
};

}  // namespace vg
