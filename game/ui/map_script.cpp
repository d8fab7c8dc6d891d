/*
 * Toggles a parchment with one flag: Use flips it and hands the new value to both the hero's input
 * lock and the sprite, so the two change together.
 */
#include "game/ui/map_script.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

void MapScript::Use() {
    _IsActivated = !_IsActivated;
    if (PathMover* mover = HeroMover()) mover->DisableInputWithItemUsage = _IsActivated;
    vg::SceneObject* parchment = Map.Get();
    if (auto* sprite = parchment ? parchment->GetComponent<vg::SpriteRenderer>() : nullptr)
        sprite->SetEnabled(_IsActivated);
}

void MapScript::Update() {
    // Closing goes through Use as well, so the hero's input is released along with the parchment.
    if (_IsActivated && GetWorld().GetInput().PointerPressed()) Use();
}

}  // namespace veldgrim

using veldgrim::MapScript;
using veldgrim::UsableItem;

VG_COMPONENT(MapScript, UsableItem) {
    t.Field("Map", &MapScript::Map);
    t.Field("_IsActivated", &MapScript::_IsActivated);
    t.Method("Use", &MapScript::Use);
}
