#include "game/scenes/characters/rat_script.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/interaction/inventory_access.hpp"
#include "game/scenes/characters/named_triggers.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

bool RatScript::IsActive() const { return InventoryAccess::HasItem(GetWorld(), kBroom); }

void RatScript::Use() {
    UsableItem::Use();
    // The thrust's animation event sets the rat's own animation going.
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) usage->ItemToUse.Reset(&Object());
    FireHeroTrigger("ImpaleRat");
    if (veldgrim::PlayerHasRat* caught = PlayerHasRat.Get()) caught->RatCaught = true;
    InventoryAccess::RemoveItem(GetWorld(), kBroom);
}

// Without this the hero would stand forever, and the cat would take the same rat again.
void PlayerHasRat::CatHasRat() {
    RatCaught = false;
    if (PathMover* mover = HeroMover()) mover->DisableInput = false;
    if (auto* area = GetComponent<vg::Collider2D>()) area->SetEnabled(false);
}

void RatScript::RatHasDied() { FireOnNamed(GetWorld(), "Cat", "RatImpaled"); }

void PlayerHasRat::Use() {
    UsableItem::Use();
    if (ChlopekUseItemWithAnimation* usage = HeroUsage())
        usage->ItemToUse.Reset(GetWorld().Find("Cat"));
    if (!AnimType.empty()) FireHeroTrigger(AnimType);
    if (PathMover* mover = HeroMover()) mover->DisableInput = true;
}

VG_COMPONENT(RatScript, UsableItem) {
    t.Field("PlayerHasRat", &RatScript::PlayerHasRat);
    t.Field("GuardsGold", &RatScript::GuardsGold);
    t.Method("Use", &RatScript::Use);
    t.Method("RatGuards", &RatScript::RatGuards);
    t.Method("RatNotGuards", &RatScript::RatNotGuards);
    t.Method("RatHasDied", &RatScript::RatHasDied);
}

VG_COMPONENT(PlayerHasRat, UsableItem) {
    t.Field("AnimType", &PlayerHasRat::AnimType);
    t.Field("RatCaught", &PlayerHasRat::RatCaught);
    t.Method("Use", &PlayerHasRat::Use);
    t.Method("CatHasRat", &PlayerHasRat::CatHasRat);
}

}  // namespace veldgrim
