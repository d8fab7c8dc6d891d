/*
 * Lets the basket be used only while the inventory holds the twig, which one use spends.
 */
#include "game/interaction/basket_script.hpp"

#include "engine/core/fields.hpp"
#include "game/interaction/inventory_access.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"

namespace veldgrim {

bool BasketScript::IsActive() const {
    return UsableItem::IsActive() && InventoryAccess::HasItem(GetWorld(), kTwig);
}

void BasketScript::Use() {
    UsableItem::Use();
    // The item and the sound are handed over before the trigger fires; without a usage component
    // the basket is still knocked and the twig removed.
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) {
        usage->ItemToUse.Reset(&Object());
        usage->SoundToPlay.Reset(SceneObjectNamed(kSound));
    }
    FireHeroTrigger("KnockBasket");
    InventoryAccess::RemoveItem(GetWorld(), kTwig);
}

VG_COMPONENT(BasketScript, UsableItem) { t.Method("Use", &BasketScript::Use); }

}  // namespace veldgrim
