/*
 * Lets the hero put the poison where the torturer's booze stood. IsActive opens the spot, Use
 * spends the bottle and closes it, and PoisonReady later passes the news to the torturer's
 * animator. _PoisonPlaced and _TorturerTold only go from false to true here, so both steps are
 * one-way.
 */
#include "game/scenes/dungeon/space_for_poison.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/interaction/inventory_access.hpp"
#include "game/scenes/dungeon/lochy_scene_logic.hpp"
#include "game/scenes/dungeon/torturer_script.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"

namespace veldgrim {

bool SpaceForPoison::IsActive() const {
    if (_PoisonPlaced || !UsableItem::IsActive()) return false;
    // With Torturer empty this test is skipped, and the inventory alone decides.
    if (const TorturerScript* torturer = Torturer.Get(); torturer && torturer->BoozeThere())
        return false;
    return InventoryAccess::HasItem(GetWorld(), kPoison);
}

void SpaceForPoison::Use() {
    UsableItem::Use();
    _PoisonPlaced = true;
    // Item and sound are filled in before the trigger below, so they are in place when the pick
    // starts.
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) {
        usage->ItemToUse.Reset(&Object());
        usage->SoundToPlay.Reset(SceneObjectNamed(kPlaceSound));
    }
    FireHeroTrigger("PickMed");
    InventoryAccess::RemoveItem(GetWorld(), kPoison);
    if (auto* area = GetComponent<vg::Collider2D>()) area->SetEnabled(false);
    if (LochySceneLogic* logic = LochySceneLogic::Instance.Get()) logic->SetPoisonBottle();
}

void SpaceForPoison::PoisonReady() {
    if (_TorturerTold) return;
    // Set even when TorturerAnimator is empty, so a later call does not try again.
    _TorturerTold = true;
    if (vg::Animator* animator = TorturerAnimator.Get()) animator->SetBool("PoisonReady", true);
}

// Being a friend of the class lets it take the addresses of the private flags.
struct SpaceForPoisonDescription {
    static void Describe(vg::TypeBuilder<SpaceForPoison>& t) {
        using S = SpaceForPoison;
        t.Field("TorturerAnimator", &S::TorturerAnimator);
        t.Field("Torturer", &S::Torturer);
        t.Field("_PoisonPlaced", &S::_PoisonPlaced);
        t.Field("_TorturerTold", &S::_TorturerTold);
        t.Method("Use", &S::Use);
        t.Method("PoisonReady", &S::PoisonReady);
    }
};

[[maybe_unused]] static const bool kSpaceRegistered = vg::RegisterType<SpaceForPoison, UsableItem>(
    "SpaceForPoison", vg::TypeCategory::Component, &SpaceForPoisonDescription::Describe);

}  // namespace veldgrim
