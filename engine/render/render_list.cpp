/*
 * Keeps renderers in an unordered array, each storing its own slot in listIndex_, so adding and
 * removing need no search.
 */
#include "engine/render/render_list.hpp"

#include <memory>

#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace vg {

RenderList& RenderList::Of(World& world) {
    if (auto* s = world.Service<RenderList>()) return *s;
    return world.SetService(std::make_shared<RenderList>());
}

void RenderList::Add(SpriteRenderer& renderer) {
    if (renderer.listIndex_ >= 0) return;
    renderer.listIndex_ = static_cast<int>(renderers_.size());
    renderers_.push_back(&renderer);
}

void RenderList::Remove(SpriteRenderer& renderer) {
    int i = renderer.listIndex_;
    if (i < 0 || i >= static_cast<int>(renderers_.size()) || renderers_[i] != &renderer) return;
    renderers_[i] = renderers_.back();
    // When the removed renderer is itself the last, this rewrites its own index, so the reset to
    // -1 must come afterwards.
    renderers_[i]->listIndex_ = i;
    renderers_.pop_back();
    renderer.listIndex_ = -1;
}

}  // namespace vg
