/*
 * Drives the gears, levers and pipe sections of the pipe puzzle. Use starts the hero's animation,
 * and the control's own animation event calls Switch, which turns the parts in MyGears. A turned
 * part loses its RightPosition until its animation reports where it ended. Update keeps a part's
 * collider off while its animator is in transition.
 */
#include "game/puzzles/pipes/gears_and_pipes_script.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/puzzles/pipes/pipe_checker.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"

namespace veldgrim {

namespace {
PipeChecker* FindChecker(vg::World& world) {
    // The checker may wait inactive until water reaches the pipes, so look among inactive objects.
    for (PipeChecker* checker : world.FindObjectsOfType<PipeChecker>(true))
        if (checker->Object().Name() == PipeChecker::kObjectName) return checker;
    return nullptr;
}
}  // namespace

void GearsAndPipesScript::Start() {
    _Checker.Reset(FindChecker(GetWorld()));
    _MyAnimator.Reset(GetComponent<vg::Animator>());
    // A collider set beforehand is kept; the part's own is only the fallback.
    if (!MyCollider) MyCollider.Reset(GetComponent<vg::Collider2D>());
    // Fires the trigger directly instead of calling SwitchPart, so the part starts out turned
    // without touching RightPosition or CheckMe, and even if it is a control.
    if (DeSyncMe)
        if (vg::Animator* animator = _MyAnimator.Get()) animator->SetTrigger(kSwitchedTrigger);
}

void GearsAndPipesScript::Use() {
    if (!Clickable) return;
    UsableItem::Use();
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) {
        usage->ItemToUse.Reset(&Object());
        usage->SoundToPlay.Reset(SceneObjectNamed(kTurnSound));
    }
    FireHeroTrigger(AnimType);
    // Affects only a part that is not IsUsable; a control returns at once and leaves the turning
    // to Switch.
    SwitchPart();
}

// A part on its way to the other position stands right nowhere: its animation says where it
// ends. Without this the checker, which tests sooner than a turn lasts, would count a section
// turning away as still right.
void GearsAndPipesScript::SwitchPart() {
    if (IsUsable) return;
    if (vg::Animator* animator = _MyAnimator.Get()) animator->SetTrigger(kSwitchedTrigger);
    RightPosition = false;
    CheckMe = true;
}

void GearsAndPipesScript::Switch() {
    // Flips after the current use has fired its trigger, so the change shows at the next one:
    // PickMed, then PushLow, then PickMed again. Any other starting value becomes PickMed.
    if (Lever) AnimType = AnimType == kLeverPull ? kLeverPush : kLeverPull;
    // Reaches only the parts listed here; a turned part does not pass the turn on to its own
    // MyGears.
    for (const auto& gear : MyGears)
        if (GearsAndPipesScript* part = gear.Get()) part->SwitchPart();
}

void GearsAndPipesScript::Update() {
    vg::Collider2D* collider = MyCollider.Get();
    if (!collider) return;
    const vg::Animator* animator = _MyAnimator.Get();
    // Takes priority over the checker's result, so the collider goes off during a transition even
    // once everything is right.
    if (animator && animator->IsInTransition()) {
        collider->SetEnabled(false);
        return;
    }
    const PipeChecker* checker = _Checker.Get();
    // Once all parts are right the collider is no longer switched on, so one disabled by the last
    // transition stays off. Without a checker it always comes back.
    if (!checker || !checker->AllRight()) collider->SetEnabled(true);
}

// A friend of the class, since the list includes the private animator and checker references.
struct GearsAndPipesScriptDescription {
    static void Describe(vg::TypeBuilder<GearsAndPipesScript>& t) {
        using G = GearsAndPipesScript;
        t.Field("RightPosition", &G::RightPosition);
        t.Field("AnimType", &G::AnimType);
        t.Field("IsUsable", &G::IsUsable);
        t.Field("Lever", &G::Lever);
        t.Field("MyGears", &G::MyGears);
        t.Field("DeSyncMe", &G::DeSyncMe);
        t.Field("MyCollider", &G::MyCollider);
        t.Field("CheckMe", &G::CheckMe);
        t.Field("Clickable", &G::Clickable);
        t.Field("_MyAnimator", &G::_MyAnimator);
        t.Field("_Checker", &G::_Checker);
        t.Method("Use", &G::Use);
        t.Method("Switch", &G::Switch);
        t.Method("MarkCorrect", &G::MarkCorrect);
        t.Method("MarkIncorrect", &G::MarkIncorrect);
    }
};
VG_COMPONENT(GearsAndPipesScript, UsableItem) { GearsAndPipesScriptDescription::Describe(t); }

}  // namespace veldgrim
