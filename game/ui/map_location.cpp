/*
 * Fades a map marker's sprites, switches its box collider when a fade ends and loads the marker's
 * level on the first press. Awake collects the sprites at alpha 0; SetVisibility then runs one
 * fade per sprite, keeping the handles in _Fades for KillTween. The static _CanBeClicked is shared
 * between markers, so a press on one closes the others too.
 */
#include "game/ui/map_location.hpp"

#include "engine/core/fields.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/object_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/flow/scene_loader.hpp"
#include "game/puzzles/tentacle/gameloop.hpp"
#include "game/ui/ui_fades.hpp"
#include "game/ui/ui_links.hpp"

namespace veldgrim {

void MapLocation::Awake() {
    _SpriteRenderer.clear();
    for (vg::SpriteRenderer* sprite : Object().GetComponentsInChildren<vg::SpriteRenderer>(true)) {
        sprite->Color.a = 0.0f;
        _SpriteRenderer.emplace_back(sprite);
    }
    _CanBeClicked = true;
}

vg::Ref<vg::BoxCollider2D> MapLocation::Collider() {
    return vg::Ref<vg::BoxCollider2D>(GetComponent<vg::BoxCollider2D>());
}

// Earlier fades are killed first, so two never compete for one sprite's alpha. Each fade's
// completion sets the collider: three sprites set it three times to the same value, and with no
// live sprite it stays as it was.
void MapLocation::SetVisibility(float alpha, float time, float delay, float /*colorVal*/,
                                bool enableCollider) {
    for (vg::TweenHandle& fade : _Fades)
        fade.Kill();
    _Fades.clear();
    vg::Ref<MapLocation> self(this);
    for (const vg::Ref<vg::SpriteRenderer>& ref : _SpriteRenderer) {
        vg::SpriteRenderer* sprite = ref.Get();
        if (!sprite) continue;
        glm::vec4 to = sprite->Color;
        to.a = alpha;
        _Fades.push_back(
            UiFades::SpriteColor(*sprite, to, time, delay).OnComplete([self, enableCollider] {
                if (self) self->OnSetVisibilityHandler(enableCollider);
            }));
    }
}

void MapLocation::OnSetVisibilityHandler(bool enableCollider) {
    if (vg::BoxCollider2D* collider = Collider().Get()) collider->SetEnabled(enableCollider);
}

// Stops the sprites at whatever alpha they have reached, but disables the collider at once instead
// of waiting for a fade to end.
void MapLocation::KillTween() {
    for (vg::TweenHandle& fade : _Fades)
        fade.Kill();
    _Fades.clear();
    OnSetVisibilityHandler(false);
}

void MapLocation::OnPointerEntered() {
    SetVisibility(1.0f, 0.5f, 0.0f, 0.0f, true);
    vg::Tweens::Scale(Object(), 1.05f, 0.5f).SetUpdate(vg::UpdateMode::Unscaled);
}

// Leaving undoes just the growth of the hover; the sprites still go to full alpha and the collider
// stays enabled.
void MapLocation::OnPointerExited() {
    SetVisibility(1.0f, 0.5f, 0.0f, 0.0f, true);
    vg::Tweens::Scale(Object(), 1.0f, 0.5f).SetUpdate(vg::UpdateMode::Unscaled);
}

void MapLocation::OnPointerPressed() {
    if (!_CanBeClicked) return;
    _CanBeClicked = false;
    // The escape's loop must not lose or finish the run while the next scene loads.
    if (auto* loop = GetWorld().FindObjectOfType<Gameloop>()) loop->SetEnabled(false);
    UiLinks::FadeOutMusic();
    SceneLoader::LoadLevel(Id);
}

}  // namespace veldgrim

using veldgrim::MapLocation;

VG_COMPONENT(MapLocation, vg::Component) {
    t.Field("Scene", &MapLocation::Scene);
    t.Field("Id", &MapLocation::Id);
    t.Method("OnSetVisibilityHandler", &MapLocation::OnSetVisibilityHandler);
}
