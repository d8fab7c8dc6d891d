/*
 * Opens once, and only while the hero holds the tool. A successful use sets the flag, uses up the
 * tool, switches off the collider and then sets one trigger each on the lady's and the tentacle's
 * animators.
 */
#include "game/scenes/harbour/harbour_shackle.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/interaction/inventory_access.hpp"

namespace veldgrim {

void HarbourShackle::Use() {
    UsableItem::Use();
    // An opened shackle is refused before the inventory is asked, so a second tool would not be
    // used up.
    if (_Opened || !InventoryAccess::HasItem(GetWorld(), kTool)) {
        FireHeroTrigger("WhatToDo");
        return;
    }
    _Opened = true;
    InventoryAccess::RemoveItem(GetWorld(), kTool);
    FireHeroTrigger("PushHigh");
    if (auto* area = GetComponent<vg::Collider2D>()) area->SetEnabled(false);
    // An unset object or one without an animator is skipped, and the shackle still counts as
    // opened.
    if (vg::SceneObject* lady = Lady.Get())
        if (auto* animator = lady->GetComponent<vg::Animator>()) animator->SetTrigger("Free");
    if (vg::SceneObject* tentacle = Tentacle.Get())
        if (auto* animator = tentacle->GetComponent<vg::Animator>()) animator->SetTrigger("Strike");
}

struct HarbourShackleDescription {
    static void Describe(vg::TypeBuilder<HarbourShackle>& t) {
        t.Field("Lady", &HarbourShackle::Lady);
        t.Field("Tentacle", &HarbourShackle::Tentacle);
        t.Field("_Opened", &HarbourShackle::_Opened);
        t.Method("Use", &HarbourShackle::Use);
    }
};

VG_COMPONENT(HarbourShackle, UsableItem) { HarbourShackleDescription::Describe(t); }

}  // namespace veldgrim
