/*
 * Opens and closes the close-up of a number lock, holds the hero's input meanwhile and opens the
 * crate's lid. Use leads to StartMechanism, which has the dungeon's controller set up the wheels;
 * the controller calls Open when the lock is solved, and Open closes the close-up through
 * StopMechanism. OpenUp then sends the treasure its trigger.
 */
#include "game/scenes/dungeon/crate_script.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/scenes/characters/named_triggers.hpp"
#include "game/scenes/dungeon/lochy_scene_logic.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {
namespace {

void Show(const vg::Ref<vg::SceneObject>& object, bool shown) {
    if (vg::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// A mover bound in the scene wins over the hero's own. SetHeroInput checks the result, so having
// neither just leaves the input as it is.
PathMover* CrateScript::InitiatorPlayer() const {
    if (PathMover* mover = Player.Get()) return mover;
    return HeroMover();
}

void CrateScript::SetHeroInput(bool disabled) const {
    if (PathMover* mover = InitiatorPlayer()) mover->DisableInput = disabled;
}

void CrateScript::Use() {
    UsableItem::Use();
    if (!AnimType.empty()) FireHeroTrigger(AnimType);
    StartMechanism();
}

void CrateScript::StartMechanism() {
    // The controller chooses the tongues and wheels before NumberLock is switched on, so the lock
    // appears already matching the tongues held now.
    if (LochySceneLogic* logic = LochySceneLogic::Instance.Get()) logic->OnMiniGameOpenHandler();
    Show(NumberLock, true);
    SetHeroInput(true);
    if (Helper1Taken) Show(Helper1_1, true);
    if (Helper2Taken) Show(Helper2_2, true);
}

void CrateScript::StopMechanism() {
    Show(NumberLock, false);
    Show(Helper1_1, false);
    Show(Helper2_2, false);
    SetHeroInput(false);
}

// Gives the hero's input back but leaves the lock and helpers as they are, unlike StopMechanism.
void CrateScript::PauseMechanism() { SetHeroInput(false); }

void CrateScript::Open() {
    IsOpen = true;
    // Closing the lock here also gives the input back, whether or not the crate has an animator or
    // a collider.
    StopMechanism();
    if (auto* animator = GetComponent<vg::Animator>()) animator->SetTrigger("Open");
    if (auto* area = GetComponent<vg::Collider2D>()) area->SetEnabled(false);
}

void CrateScript::OpenUp() {
    // The flag keeps a repeated animation event from sending Emerge a second time.
    if (_OpenedUp) return;
    _OpenedUp = true;
    FireOnNamed(GetWorld(), kTreasure, "Emerge");
}

struct CrateScriptDescription {
    static void Describe(vg::TypeBuilder<CrateScript>& t) {
        using C = CrateScript;
        t.Field("AnimType", &C::AnimType);
        t.Field("NumberLock", &C::NumberLock);
        t.Field("Player", &C::Player);
        t.Field("Helper1_1", &C::Helper1_1);
        t.Field("Helper2_2", &C::Helper2_2);
        t.Field("Helper1Taken", &C::Helper1Taken);
        t.Field("Helper2Taken", &C::Helper2Taken);
        t.Field("IsOpen", &C::IsOpen);
        t.Field("_OpenedUp", &C::_OpenedUp);
        t.Method("Use", &C::Use);
        t.Method("StartMechanism", &C::StartMechanism);
        t.Method("StopMechanism", &C::StopMechanism);
        t.Method("PauseMechanism", &C::PauseMechanism);
        t.Method("Open", &C::Open);
        t.Method("OpenUp", &C::OpenUp);
    }
};

[[maybe_unused]] static const bool kCrateRegistered = vg::RegisterType<CrateScript, UsableItem>(
    "CrateScript", vg::TypeCategory::Component, &CrateScriptDescription::Describe);

}  // namespace veldgrim
