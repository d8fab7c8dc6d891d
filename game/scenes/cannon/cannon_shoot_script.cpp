#include "game/scenes/cannon/cannon_shoot_script.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/scenes/cannon/cannon_names.hpp"

namespace veldgrim {

bool CannonShootScript::IsActive() const {
    return UsableItem::IsActive() && Selected(cannon::kTinder) && fireable;
}

void CannonShootScript::Use() {
    UsableItem::Use();
    vg::SceneObject* container = GetWorld().Find(cannon::kContainer);
    if (!fireable || !container) {
        FireHeroTrigger("WhatToDo");
        return;
    }
    // The cannon fires from the hero's key frame, when the tinder touches the hole: one "Used",
    // so no second shot can linger in its animator.
    HandToHero("PokeMed", "TorchLightSound", nullptr, container);
    fireable = false;
}

VG_COMPONENT(CannonShootScript, UsableItem) {
    t.Field("fireable", &CannonShootScript::fireable);
    t.Method("Use", &CannonShootScript::Use);
}

}  // namespace veldgrim
