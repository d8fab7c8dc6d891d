/*
 * Polls the watched renderer on each update and switches its own off once the other is off. The
 * copying goes one way: turning the watched one on again does not restore this one. An empty
 * CopyActive changes nothing.
 */
#include "game/scenes/characters/bird_pieces_disabler.hpp"

#include "engine/core/fields.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace veldgrim {

void BirdPiecesDisabler::DisableMe() {
    if (auto* sprite = GetComponent<vg::SpriteRenderer>()) sprite->SetEnabled(false);
}

void BirdPiecesDisabler::Update() {
    const vg::SpriteRenderer* copied = CopyActive.Get();
    if (copied && !copied->Enabled()) DisableMe();
}

VG_COMPONENT(BirdPiecesDisabler, vg::Component) {
    t.Field("CopyActive", &BirdPiecesDisabler::CopyActive);
    t.Method("DisableMe", &BirdPiecesDisabler::DisableMe);
}

}  // namespace veldgrim
