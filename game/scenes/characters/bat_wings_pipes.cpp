/*
 * Runs in two stages: Use readies the hero and starts his poke, while the spending of the wings
 * and the spawning wait for animation events. SeriesOffSpits has to come before the Spit events,
 * because Spit does nothing until KeepSpawning is set. StopMyEffect clears that flag, and
 * _NextPlace keeps its position between series.
 */
#include "game/scenes/characters/bat_wings_pipes.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/interaction/inventory_access.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"

namespace veldgrim {

bool BatWingsPipes::IsActive() const { return InventoryAccess::HasItem(GetWorld(), kWings); }

// At the poke the pipes hear "Used": their animation takes the wings and spits.
void BatWingsPipes::Use() {
    UsableItem::Use();
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) usage->ItemToUse.Reset(&Object());
    FireHeroTrigger("PokeMed");
}

void BatWingsPipes::SeriesOffSpits() {
    // The wings are spent here and not in Use, so they stay in the inventory until the animation
    // gets this far.
    InventoryAccess::RemoveItem(GetWorld(), kWings);
    KeepSpawning = true;
    Spit();
}

// One spit: a copy of the stuff in the container, under the next of the places in turn.
void BatWingsPipes::Spit() {
    vg::SceneObject* stuff = Stuff.Get();
    if (!KeepSpawning || !stuff || StuffPlace.empty()) return;
    vg::SceneObject* place = StuffPlace[static_cast<size_t>(_NextPlace)].Get();
    // The index moves on before the place is checked, so an empty entry costs one skipped spit
    // instead of blocking the turn. With three places it runs 0, 1, 2, 0.
    _NextPlace = (_NextPlace + 1) % static_cast<int>(StuffPlace.size());
    if (!place) return;
    vg::SceneObject& copy = GetWorld().Instantiate(*stuff, place);
    if (const vg::SceneObject* container = Container.Get())
        copy.GetTransform().SetPosition(container->GetTransform().Position());
    // Switched on only after it has been placed, so the copy does not show up elsewhere first,
    // even when Stuff itself is kept inactive.
    copy.SetActive(true);
}

void BatWingsPipes::SetTrigger() {
    ++_TriggerCalls;
    // The second, fourth and sixth calls get through; odd calls and those from the seventh on only
    // count.
    if (_TriggerCalls != 2 && _TriggerCalls != 4 && _TriggerCalls != 6) return;
    if (vg::SceneObject* anim = StuffAnim.Get())
        if (auto* animator = anim->GetComponentInChildren<vg::Animator>())
            animator->SetTrigger("Appear");
}

struct BatWingsPipesDescription {
    static void Describe(vg::TypeBuilder<BatWingsPipes>& t) {
        using B = BatWingsPipes;
        t.Field("Stuff", &B::Stuff);
        t.Field("Container", &B::Container);
        t.Field("StuffPlace", &B::StuffPlace);
        t.Field("StuffAnim", &B::StuffAnim);
        t.Field("KeepSpawning", &B::KeepSpawning);
        t.Field("_NextPlace", &B::_NextPlace);
        t.Field("_TriggerCalls", &B::_TriggerCalls);
        t.Method("Use", &B::Use);
        t.Method("SeriesOffSpits", &B::SeriesOffSpits);
        t.Method("Spit", &B::Spit);
        t.Method("SetTrigger", &B::SetTrigger);
        t.Method("StopMyEffect", &B::StopMyEffect);
    }
};

VG_COMPONENT(BatWingsPipes, UsableItem) { BatWingsPipesDescription::Describe(t); }

}  // namespace veldgrim
