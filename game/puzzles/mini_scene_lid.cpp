/*
 * Flips between two cameras with a delay, and shows an object while the hero's collider is inside
 * a trigger. Use on the lid, or a press on the panel, only raises checkTime; the lid's own Update
 * later calls Switch, which does the flip. The lid takes the hero's movement away in Use, and the
 * panel gives it back after its own delay, so a full round trip needs both components.
 */
#include "game/puzzles/mini_scene_lid.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/puzzles/scene_sound.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

void MiniSceneLidScript::Use() {
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) usage->ItemToUse.Reset(&Object());
    // The mover is stopped at once, before the flip, so the hero stays put while the delay runs.
    if (PathMover* mover = HeroMover()) {
        mover->DisableInput = true;
        mover->SetEnabled(false);
    }
    checkTime = true;
}

// Counts frame time until it exceeds UseDelay, then flips once. With the default 1.4, a sum of
// exactly 1.4 still waits for the next frame. Immediate skips the count, so the flip comes on the
// next Update.
void MiniSceneLidScript::Update() {
    if (!checkTime) return;
    if (!Immediate) {
        _Timer += GetWorld().GetTime().deltaTime;
        if (_Timer <= UseDelay) return;
    }
    _Timer = 0;
    checkTime = false;
    Switch();
}

// Immediate is cleared here so that it holds for one flip only. From the initial state _BaseScene
// goes from true to false: Camera1 goes off, Camera2 on, and the hero's input is disabled. The
// next flip reverses all three, but does not enable the mover that Use disabled.
void MiniSceneLidScript::Switch() {
    Immediate = false;
    _BaseScene = !_BaseScene;
    if (vg::SceneObject* camera = Camera1.Get()) camera->SetActive(_BaseScene);
    if (vg::SceneObject* camera = Camera2.Get()) camera->SetActive(!_BaseScene);
    if (PathMover* mover = HeroMover()) mover->DisableInput = !_BaseScene;
}

void MiniscenePanelController::OnPointerDown() {
    MiniSceneLidScript* lid = Lid1.Get();
    if (!lid) return;
    lid->Immediate = true;
    // With an object in the scene the lid gets its normal UseDelay instead of flipping at once,
    // and the two colliders are switched off right at the press.
    if (IsAnObjectInScene) {
        if (vg::Collider2D* c = ColliderToDeactivate.Get()) c->SetEnabled(false);
        if (vg::Collider2D* c = ColliderToDeactivate1.Get()) c->SetEnabled(false);
        lid->Immediate = false;
    }
    lid->checkTime = true;
    if (GoodIcon) PlaySceneSound(GetWorld(), "MechanismSound");
    _DelayEffect = true;
}

// Waits until _Delay has passed since the press, then enables the hero's mover and his input.
// Without a hero or a mover the wait still ends and the timer is reset, so it does not retry each
// frame.
void MiniscenePanelController::Update() {
    if (!_DelayEffect) return;
    _Timer += GetWorld().GetTime().deltaTime;
    if (_Timer <= _Delay) return;
    PlayerCharacter* hero = PlayerCharacter::Find(GetWorld());
    if (PathMover* mover = hero ? hero->PathMover() : nullptr) {
        mover->SetEnabled(true);
        mover->DisableInput = false;
    }
    _DelayEffect = false;
    _Timer = 0;
}

void MiniSceneApparent::OnTriggerEnter2D(vg::Collider2D& other) {
    // The object's name decides, so other colliders entering or leaving the area do not toggle the
    // close-up.
    if (other.Object().Name() != kHeroCollider) return;
    if (vg::SceneObject* scene = MiniScene.Get()) scene->SetActive(true);
}

void MiniSceneApparent::OnTriggerExit2D(vg::Collider2D& other) {
    if (other.Object().Name() != kHeroCollider) return;
    if (vg::SceneObject* scene = MiniScene.Get()) scene->SetActive(false);
}

struct MiniSceneLidDescription {
    static void Describe(vg::TypeBuilder<MiniSceneLidScript>& t) {
        using L = MiniSceneLidScript;
        t.Field("UseDelay", &L::UseDelay);
        t.Field("checkTime", &L::checkTime);
        t.Field("Immediate", &L::Immediate);
        t.Field("Camera1", &L::Camera1);
        t.Field("Camera2", &L::Camera2);
        t.Field("_Timer", &L::_Timer);
        t.Field("_BaseScene", &L::_BaseScene);
        t.Method("Use", &L::Use);
        t.Method("Switch", &L::Switch);
    }
};
VG_COMPONENT(MiniSceneLidScript, UsableItem) { MiniSceneLidDescription::Describe(t); }

struct MiniscenePanelDescription {
    static void Describe(vg::TypeBuilder<MiniscenePanelController>& t) {
        using P = MiniscenePanelController;
        t.Field("ColliderToDeactivate", &P::ColliderToDeactivate);
        t.Field("ColliderToDeactivate1", &P::ColliderToDeactivate1);
        t.Field("Lid1", &P::Lid1);
        t.Field("IsAnObjectInScene", &P::IsAnObjectInScene);
        t.Field("GoodIcon", &P::GoodIcon);
        t.Field("_DelayEffect", &P::_DelayEffect);
        t.Field("_Timer", &P::_Timer);
        t.Field("_Delay", &P::_Delay);
    }
};
VG_COMPONENT(MiniscenePanelController, vg::Component) { MiniscenePanelDescription::Describe(t); }

VG_COMPONENT(MiniSceneApparent, vg::Component) {
    t.Field("MiniScene", &MiniSceneApparent::MiniScene);
}

}  // namespace veldgrim
