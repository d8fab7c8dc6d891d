/*
 * Lets the hero stand the candle from his inventory on a spot of the board. Use only starts the
 * hero's animation; CandleOn, called by an animation event, marks the spot as ready and takes the
 * candle away.
 */
#include "game/puzzles/pentagram/candle_controller.hpp"

#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/interaction/inventory_access.hpp"
#include "game/inventory/inventory.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"

namespace veldgrim {

bool CandleController::IsActive() const {
    return UsableItem::IsActive() && InventoryAccess::HasItem(GetWorld(), kCandle);
}

void CandleController::Use() {
    // Item and sound are handed over before the trigger fires, so they are in place when the
    // animation starts.
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) {
        usage->ItemToUse.Reset(&Object());
        usage->SoundToPlay.Reset(SceneObjectNamed(kSound));
    }
    FireHeroTrigger(AnimType);
    if (auto* area = GetComponent<vg::Collider2D>()) area->SetEnabled(false);
}

void CandleController::CandleOn() {
    // A repeated event must not remove a second candle from the inventory.
    if (CandleReady) return;
    CandleReady = true;
    if (Inventory* inventory = Inventory::Get()) inventory->RemoveItem(kCandle, false);
}

VG_COMPONENT(CandleController, UsableItem) {
    t.Field("CandleReady", &CandleController::CandleReady);
    t.Field("AnimType", &CandleController::AnimType);
    t.Method("Use", &CandleController::Use);
    t.Method("CandleOn", &CandleController::CandleOn);
}

}  // namespace veldgrim
