/*
 * Carries out the knife's cut and tells callers whether the hero can play an animation. RopeKnife
 * fires the hero's trigger, informs the scene logic if there is one, and then disables itself.
 */
#include "game/scenes/river_props.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/scenes/dryfowanie_scene_logic.hpp"
#include "game/walking/hero/player_character.hpp"

namespace veldgrim {

namespace {
// Either component may be missing; each is switched off on its own.
void SwitchOff(vg::SceneObject& object) {
    if (auto* area = object.GetComponent<vg::Collider2D>()) area->SetEnabled(false);
    if (auto* clickable = object.GetComponent<ClickableItem>()) clickable->IsActive = false;
}
}  // namespace

void RopeKnife::Use() {
    UsableItem::Use();
    FireHeroTrigger("Cut");
    if (DryfowanieSceneLogic* logic = DryfowanieSceneLogic::Instance.Get())
        logic->InvokeSetTriggers();
    SwitchOff(Object());
}

bool HeroAnimates(vg::World& world, const std::string& trigger) {
    PlayerCharacter* hero = PlayerCharacter::Find(world);
    // A missing hero or animator gives false, so RaftElement::Grab then falls back to its timer.
    const vg::Animator* animator = hero ? hero->Animator() : nullptr;
    return animator && animator->HasParameter(trigger);
}

VG_COMPONENT(RopeKnife, UsableItem) { t.Method("Use", &RopeKnife::Use); }

}  // namespace veldgrim
