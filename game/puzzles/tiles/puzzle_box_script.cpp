/*
 * Using the box gives the hero's item script this object, fires his animation, takes the item from
 * the inventory and schedules the picture and the mini scene for _DelayBeforeUse later.
 */
#include "game/puzzles/tiles/puzzle_box_script.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/helpers/component_extensions.hpp"
#include "game/interaction/inventory_access.hpp"
#include "game/puzzles/mini_scene_controller.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"

namespace veldgrim {

bool PuzzleBoxScript::IsActive() const {
    return UsableItem::IsActive() && InventoryAccess::HasItem(GetWorld(), _ItemName);
}

void PuzzleBoxScript::Use() {
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) usage->ItemToUse.Reset(&Object());
    FireHeroTrigger(kHeroTrigger);
    // The item goes now and not in the delayed step, so it is not still held while that step is
    // pending.
    InventoryAccess::RemoveItem(GetWorld(), _ItemName);
    ComponentExtensions::Invoke(
        *this,
        [this] {
            // Both references are resolved when the delay ends, so one that is unset by then is
            // skipped.
            if (vg::SpriteRenderer* renderer = _Renderer.Get()) renderer->SetEnabled(true);
            if (MiniSceneController* scene = _MiniScene.Get()) scene->StartScene();
        },
        _DelayBeforeUse);
}

VG_COMPONENT(PuzzleBoxScript, UsableItem) {
    t.Field("_Renderer", &PuzzleBoxScript::_Renderer);
    t.Field("_MiniScene", &PuzzleBoxScript::_MiniScene);
    t.Field("_DelayBeforeUse", &PuzzleBoxScript::_DelayBeforeUse);
    t.Field("_ItemName", &PuzzleBoxScript::_ItemName);
    t.Method("Use", &PuzzleBoxScript::Use);
}

}  // namespace veldgrim
