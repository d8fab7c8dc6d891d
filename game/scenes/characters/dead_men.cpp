/*
 * Handles taps on the drowned men and the event that sets them floating. Both kinds need the
 * sword; one plays his own fall at once, while the other leaves it to the hero's stroke, and
 * Floating then wakes the monster.
 */
#include "game/scenes/characters/dead_men.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/interaction/inventory_access.hpp"
#include "game/scenes/characters/named_triggers.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"

namespace veldgrim {

bool DeadManBase::IsActive() const { return InventoryAccess::HasItem(GetWorld(), kSword); }

void DeadManBase::Floating() { FireOnNamed(GetWorld(), "Monster", "Swim"); }

void DeadMan::Use() {
    UsableItem::Use();
    if (auto* animator = GetComponentInChildren<vg::Animator>()) animator->SetTrigger("Fall");
}

void DeadMan1::Use() {
    UsableItem::Use();
    // The stroke's animation event lets him fall.
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) usage->ItemToUse.Reset(&Object());
    FireHeroTrigger("Cut");
}

void DeadMan1::Floating() {
    DeadManBase::Floating();
    if (auto* area = GetComponent<vg::Collider2D>()) area->SetEnabled(false);
}

// Registered once on the base: the method is virtual, so a call through this pointer still reaches
// DeadMan1's override.
VG_COMPONENT(DeadManBase, UsableItem) { t.Method("Floating", &DeadManBase::Floating); }
VG_COMPONENT(DeadMan, DeadManBase) { t.Method("Use", &DeadMan::Use); }
VG_COMPONENT(DeadMan1, DeadManBase) { t.Method("Use", &DeadMan1::Use); }

}  // namespace veldgrim
