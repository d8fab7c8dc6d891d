/*
 * Picks a sorting order once, in Start, for the sprite on the same object.
 */
#include "game/scenes/characters/fish_sorting_layer_randomizer.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace veldgrim {

void FishSortingLayerRandomizer::Start() {
    auto* sprite = GetComponent<vg::SpriteRenderer>();
    if (!sprite) return;
    vg::Application& app = GetWorld().App();
    // The first draw picks the band, the second the order within it, so no fish lands strictly
    // between 30 and 131.
    sprite->SortingOrder =
        app.RandomRange(0, 2) == 0 ? app.RandomRange(5, 30) : app.RandomRange(131, 150);
}

VG_COMPONENT(FishSortingLayerRandomizer, vg::Component) {}

}  // namespace veldgrim
