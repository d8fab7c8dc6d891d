/*
 * Turns a tap on a drifting element into a swing of the hero, and the swing's contact into a hook.
 * Use checks for the halberd and readies the hero, then Grab starts the swing; the element goes to
 * the scene logic only later, when OnTriggerEnter2D sees the hit area. The reach marks drive
 * _IsReachable, so the start mark must be touched before a hit counts.
 */
#include "game/scenes/raft_element.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/dryfowanie_scene_logic.hpp"
#include "game/scenes/river_props.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/hero/player_character.hpp"

namespace veldgrim {

void RaftElement::Awake() { Collider2d.Reset(GetComponent<vg::BoxCollider2D>()); }

void RaftElement::Use() {
    const Inventory* inventory = Inventory::Get();
    // No inventory counts as no halberd: the tap then does nothing.
    if (!inventory || !inventory->HasItem("Halberd")) return;
    PlayerCharacter* hero = PlayerCharacter::Find(GetWorld());
    if (vg::Animator* animator = hero ? hero->Animator() : nullptr) {
        animator->Play("Idle", 0, 0);
        animator->SetTrigger("ReadyUp");
    }
    Grab();
}

void RaftElement::Grab() {
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) usage->ItemToUse.Reset(&Object());
    FireHeroTrigger("GrabDrag");
    // Without a GrabDrag parameter, or without a hero, the detection is scheduled here by name,
    // 0.3 seconds ahead.
    if (!HeroAnimates(GetWorld(), "GrabDrag"))
        if (DryfowanieSceneLogic* logic = DryfowanieSceneLogic::Instance.Get())
            logic->Invoke("DetectHelbardCollision", kSwingSeconds);
}

void RaftElement::OnTriggerEnter2D(vg::Collider2D& other) {
    const std::string& name = other.Object().Name();
    if (name == kReachStart) {
        _IsReachable = true;
    } else if (name == kReachEnd) {
        _IsReachable = false;
        // Nothing in this class enables the collider again once the end mark is passed.
        if (vg::BoxCollider2D* collider = Collider2d.Get()) collider->SetEnabled(false);
    } else if (name == kHalberdHitArea && _IsReachable) {
        // Hits outside the two marks match no branch and are dropped.
        if (DryfowanieSceneLogic* logic = DryfowanieSceneLogic::Instance.Get())
            logic->GrabElement(*this);
    }
}

struct RaftElementDescription {
    static void Describe(vg::TypeBuilder<RaftElement>& t) {
        using R = RaftElement;
        t.Field("Index", &R::Index);
        t.Field("IsChest", &R::IsChest);
        t.Field("sprite", &R::sprite);
        t.Field("waterSprite", &R::waterSprite);
        t.Field("Animator", &R::Animator);
        t.Field("Collider2d", &R::Collider2d);
        t.Field("_IsReachable", &R::_IsReachable);
        t.Method("Use", &R::Use);
        t.Method("Grab", &R::Grab);
    }
};
VG_COMPONENT(RaftElement, UsableItem) { RaftElementDescription::Describe(t); }

}  // namespace veldgrim
