/*
 * Keeps one fade at a time on a sprite. Start makes it invisible, and SetVisibility then replaces
 * any earlier fade with one towards the given alpha.
 */
#include "game/ui/map_land.hpp"

#include "engine/core/fields.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/ui/ui_fades.hpp"

namespace veldgrim {

void MapLand::Awake() {
    // An assigned renderer takes precedence over the one found here.
    if (!_SpriteRenderer) _SpriteRenderer.Reset(GetComponent<vg::SpriteRenderer>());
}

void MapLand::Start() {
    if (vg::SpriteRenderer* sprite = _SpriteRenderer.Get())
        sprite->Color = {1.0f, 1.0f, 1.0f, 0.0f};
}

void MapLand::SetVisibility(float alpha, float time, float delay) {
    _Fade.Kill();
    // The target is white, so only alpha differs from the colour set in Start.
    if (vg::SpriteRenderer* sprite = _SpriteRenderer.Get())
        _Fade = UiFades::SpriteColor(*sprite, {1.0f, 1.0f, 1.0f, alpha}, time, delay);
}

void MapLand::KillTween() { _Fade.Kill(); }

}  // namespace veldgrim

using veldgrim::MapLand;

VG_COMPONENT(MapLand, vg::Component) { t.Field("_SpriteRenderer", &MapLand::_SpriteRenderer); }
