/*
 * Runs the feeding of the child as a chain of flags. Update notes the selected bread, Use takes it
 * from the inventory and schedules Lead, and Lead raises `finish`, after which Update sends the
 * child to the exit, the hero after him and the camera on its way. Until the bread is noted, the
 * hero's area entering the trigger makes the child pat his belly.
 */
#include "game/scenes/village/child_helps_script.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/camera/camera_forced_movement.hpp"
#include "game/core/helpers/component_extensions.hpp"
#include "game/flow/finish_script.hpp"
#include "game/interaction/inventory_access.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/characters/character_walk.hpp"
#include "game/scenes/characters/named_triggers.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"

namespace veldgrim {

namespace {
constexpr float kFollowGap = 0.8f;
constexpr const char* kHeroArea = "MyCollider";
}  // namespace

float ChildHelpsScript::Now() const { return static_cast<float>(GetWorld().GetTime().time); }

void ChildHelpsScript::Start() {
    if (!child) child.Reset(GetWorld().Find(kTorso));
}

void ChildHelpsScript::Use() {
    UsableItem::Use();
    // Set before either trigger fires, so both the shrug and the gift have the child as their
    // item.
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) usage->ItemToUse.Reset(child.Get());
    // `bread` is a latch: once Update has seen the loaf selected it stays true, and `_Fed` is what
    // keeps a second use from giving it again.
    if (!bread || _Fed) {
        FireHeroTrigger("WhatToDo");
        return;
    }
    _Fed = true;
    InventoryAccess::RemoveItem(GetWorld(), kBread);
    FireHeroTrigger("GiveMed");
    if (Edge* way = edgetounlock.Get()) way->ChangeActivation(true);
    FireOnNamed(GetWorld(), kTorso, "GO");
    if (auto* area = GetComponent<vg::Collider2D>()) area->SetEnabled(false);
    // The delayed call holds a reference instead of `this`, so it does nothing if the script is
    // gone before the delay runs out.
    vg::Ref<ChildHelpsScript> self(this);
    ComponentExtensions::Invoke(
        *this,
        [self] {
            if (ChildHelpsScript* script = self.Get()) script->Lead();
        },
        kLeadDelay);
}

void ChildHelpsScript::Lead() {
    if (vg::SceneObject* exit = FinishObject.Get())
        if (auto* finishScript = exit->GetComponent<FinishScript>()) finishScript->Use();
    finish = true;
    // The hero's delay counts from here: leading at 10 s lets him follow after 12 s.
    playerSignTime = Now();
}

void ChildHelpsScript::Update() {
    const Inventory* items = Inventory::Get();
    if (items && items->SelectedItemName() == kBread) bread = true;
    PathMover* mover = GetComponent<PathMover>();
    // Without a mover on the child, the steps below are skipped, the hero's and the camera's
    // included; the bread has already been noted above.
    if (!mover) return;
    // Lowering `goestoPost` rearms the walk, so raising it again sends him to the post once more.
    if (!goestoPost) _WalkingToPost = false;
    // The result of WalkTo is kept as the flag, so a walk that reports false is tried again on the
    // next update. The walk to the exit below works the same way.
    if (goestoPost && !_WalkingToPost)
        if (vg::SceneObject* post = SignPostGoTo.Get())
            _WalkingToPost = WalkTo(*mover, post->GetTransform().Position(), Facing::Forceright);
    if (!finish) return;
    if (!_Leading)
        if (vg::SceneObject* out = FinishGoTo.Get())
            _Leading = WalkTo(*mover, out->GetTransform().Position(), Facing::Forceleft);
    if (Now() > playerSignTime + kFollowDelay) FollowWithHero();
    // The flag is raised only once a camera mover was there to take the order; until then each
    // update tries again.
    if (!_CameraSent)
        if (CameraForcedMovement* camera = CamMover.Get()) {
            camera->MoveCameraTo(0);
            _CameraSent = true;
        }
}

// The hero keeps walking after the child until he catches up.
void ChildHelpsScript::FollowWithHero() {
    PathMover* hero = HeroMover();
    // A hero still walking is left alone, since a new order on each update would keep restarting
    // his walk. When he stops 1.0 away he is sent to where the child is now; at 0.5 he is within
    // the gap and stays.
    if (!hero || !hero->Stopped()) return;
    const glm::vec3 at = GetTransform().Position();
    if (PlaneDistance(hero->GetTransform().Position(), at) < kFollowGap) return;
    WalkTo(*hero, at, Facing::Forceleft);
}

void ChildHelpsScript::StopOnEdge(const std::string& edgeName) {
    if (edgeName == "ChildEdge") goestoPost = false;
}

void ChildHelpsScript::OnTriggerEnter2D(vg::Collider2D& other) {
    if (other.Object().Name() != kHeroArea || bread) return;
    const float now = Now();
    // With PatTime at its default of -12 and a cooldown of 10, an entry at 1 s gives 13 and pats
    // at once; the next pat needs an entry at 11 s or later.
    if (now - PatTime < PatTimeCooldown) return;
    PatTime = now;
    FireOnNamed(GetWorld(), kTorso, "PatBelly");
}

struct ChildHelpsScriptDescription {
    static void Describe(vg::TypeBuilder<ChildHelpsScript>& t) {
        using C = ChildHelpsScript;
        t.Field("SignPost", &C::SignPost);
        t.Field("SignPostGoTo", &C::SignPostGoTo);
        t.Field("FinishGoTo", &C::FinishGoTo);
        t.Field("player", &C::player);
        t.Field("CameraCollideClose", &C::CameraCollideClose);
        t.Field("edgetounlock", &C::edgetounlock);
        t.Field("showsSign", &C::showsSign);
        t.Field("goestoPost", &C::goestoPost);
        t.Field("finish", &C::finish);
        t.Field("bread", &C::bread);
        t.Field("PatTimeCooldown", &C::PatTimeCooldown);
        t.Field("playerSignTime", &C::playerSignTime);
        t.Field("FinishObject", &C::FinishObject);
        t.Field("CamMover", &C::CamMover);
        t.Field("child", &C::child);
        t.Field("PatTime", &C::PatTime);
        t.Field("_Fed", &C::_Fed);
        t.Method("Use", &C::Use);
        t.Method("StopOnEdge", &C::StopOnEdge);
    }
};

VG_COMPONENT(ChildHelpsScript, UsableItem) { ChildHelpsScriptDescription::Describe(t); }

}  // namespace veldgrim
