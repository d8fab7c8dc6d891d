/*
 * Turns the player's last choices into one of two endings. EndingChoice and TrueEndMirror both
 * lead to FakeFinishFinal, which slows the hero, uses the finish, reports the achievement and,
 * after a delay, sends the companion off. FakeEndMirror splits the path when the potion is drunk:
 * it starts either the true-end drama on the mirror component beside it or its own break
 * countdown. The delays are counted down in Update, each behind a flag that the triggering method
 * sets.
 */
#include "game/flow/endings.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/core/game_controller.hpp"
#include "game/flow/finish_script.hpp"
#include "game/inventory/inventory.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

// An empty reference returns false silently, while a companion lacking the method also logs a
// warning. The callers here ignore the result, so an ending goes on without a companion.
bool CallCompanion(const vg::Ref<vg::Component>& companion, const char* method) {
    vg::Component* target = companion.Get();
    if (!target) return false;
    if (target->CallMethod(method)) return true;
    vg::log::Warning(target->Object().Path() + ": the companion has no method " + method);
    return false;
}

// TrueEndingSource is not a Component, so the cast goes sideways through the object's real type.
// An empty reference or a component without that interface gives null, which counts as not earned.
bool TrueEndingEarned(const vg::Ref<vg::Component>& source) {
    const auto* flag = dynamic_cast<const TrueEndingSource*>(source.Get());
    return flag && flag->TrueEndingChosen();
}

void FakeFinishFinal::BadEnding() { Reach(false); }
void FakeFinishFinal::GoodEnding() { Reach(true); }

void FakeFinishFinal::Reach(bool trueEnd) {
    vg::World& world = GetWorld();
    // The speed is set before the finish is used, because that use may start the hero's walk to
    // the exit.
    if (PlayerCharacter* hero = PlayerCharacter::Find(world))
        if (PathMover* mover = hero->PathMover()) mover->MovementSpeed = kEndingWalkSpeed;
    _Finished = true;
    _TrueEnd = trueEnd;
    if (FinishScript* finish = Finish.Get())
        finish->Use();
    else
        vg::log::Error(Object().Path() + ": the ending has no finish to run");
    // Reported again on a replay: the flag may already be set.
    if (GameController* controller = GameController::Instance())
        controller->UnlockAchievement(trueEnd ? Achievement::TrueEnd : Achievement::FakeEnd);
}

void FakeFinishFinal::Update() {
    if (!_Finished) return;
    // The field itself is the countdown and is not refilled afterwards. With a delay of 0 the
    // companion is sent on the first Update after the ending is reached.
    ZulaDelay -= GetWorld().GetTime().deltaTime;
    if (ZulaDelay > 0) return;
    // Cleared so the companion is called once; Finished() is therefore true only while that call
    // is pending, whereas TrueEnd() keeps its value.
    _Finished = false;
    CallCompanion(ZulaController, _TrueEnd ? "GoToTrueFinish" : "GoToFakeFinish");
}

void EndingChoice::EndingChosen() {
    // Only the fake ending starts here; an earned true ending is left to
    // TrueEndMirror::TrueEndingReached.
    if (TrueEndingEarned(ChosenEnding)) return;
    if (FakeFinishFinal* ending = FakeEnding.Get()) ending->BadEnding();
}

void EndingChoice::GetArtemisia() {
    if (Inventory* inventory = Inventory::Get()) inventory->AddItem("Artemisia");
}

void TrueEndMirror::Update() {
    if (!_DramaTimerOn) return;
    DramaDelay -= GetWorld().GetTime().deltaTime;
    if (DramaDelay > 0) return;
    // Makes the struggle start once per AddDramaTrueEnd call.
    _DramaTimerOn = false;
    CallCompanion(ZulaController, "Struggle");
}

void TrueEndMirror::TrueEndingReached() {
    // The struggle ends before the ending begins; the walk to the true finish comes later, from
    // FakeFinishFinal::Update.
    CallCompanion(ZulaController, "EndStruggle");
    if (FakeFinishFinal* ending = TrueEnding.Get()) ending->GoodEnding();
}

// The true-end mirror must sit on the same object; without it, an earned true ending starts no
// drama in DrankThePotion.
void FakeEndMirror::Start() { _TrueEnd.Reset(GetComponent<TrueEndMirror>()); }

void FakeEndMirror::DrankThePotion() {
    if (TrueEndingEarned(PickupCheck)) {
        if (TrueEndMirror* mirror = _TrueEnd.Get()) mirror->AddDramaTrueEnd();
    } else {
        if (Edge* edge = EdgeToActivate.Get()) edge->ChangeActivation(true);
        if (MirrorMask) MirrorMask->SetActive(true);
        _TimerOn = true;
    }
    // Both outcomes share these last steps: the blackout object comes on and the old edge closes.
    if (BlackOutEverything) BlackOutEverything->SetActive(true);
    if (Edge* edge = EdgeToDeactivate.Get()) edge->ChangeActivation(false);
}

void FakeEndMirror::Update() {
    if (!_TimerOn) return;
    TimerUntilBreak -= GetWorld().GetTime().deltaTime;
    if (TimerUntilBreak > 0) return;
    if (auto* animator = GetComponent<vg::Animator>()) animator->SetTrigger("Break");
}

// A friend of the class, so that it can name the private flags; the same holds for the two
// description structs below.
struct FakeFinishFinalDescription {
    static void Describe(vg::TypeBuilder<FakeFinishFinal>& t) {
        using F = FakeFinishFinal;
        t.Field("ZulaController", &F::ZulaController);
        t.Field("Finish", &F::Finish);
        t.Field("ZulaDelay", &F::ZulaDelay);
        t.Field("_Finished", &F::_Finished);
        t.Field("_TrueEnd", &F::_TrueEnd);
        t.Method("BadEnding", &F::BadEnding);
        t.Method("GoodEnding", &F::GoodEnding);
    }
};

struct TrueEndMirrorDescription {
    static void Describe(vg::TypeBuilder<TrueEndMirror>& t) {
        using M = TrueEndMirror;
        t.Field("ZulaController", &M::ZulaController);
        t.Field("TrueEnding", &M::TrueEnding);
        t.Field("DramaDelay", &M::DramaDelay);
        t.Field("_DramaTimerOn", &M::_DramaTimerOn);
        t.Method("AddDramaTrueEnd", &M::AddDramaTrueEnd);
        t.Method("TrueEndingReached", &M::TrueEndingReached);
    }
};

struct FakeEndMirrorDescription {
    static void Describe(vg::TypeBuilder<FakeEndMirror>& t) {
        using M = FakeEndMirror;
        t.Field("MirrorWhole", &M::MirrorWhole);
        t.Field("PickupCheck", &M::PickupCheck);
        t.Field("EdgeToActivate", &M::EdgeToActivate);
        t.Field("EdgeToDeactivate", &M::EdgeToDeactivate);
        t.Field("MirrorMask", &M::MirrorMask);
        t.Field("BlackOutEverything", &M::BlackOutEverything);
        t.Field("TimerUntilBreak", &M::TimerUntilBreak);
        t.Field("_TimerOn", &M::_TimerOn);
        t.Method("DrankThePotion", &M::DrankThePotion);
    }
};

VG_COMPONENT(FakeFinishFinal, vg::Component) { FakeFinishFinalDescription::Describe(t); }
VG_COMPONENT(TrueEndMirror, vg::Component) { TrueEndMirrorDescription::Describe(t); }
VG_COMPONENT(FakeEndMirror, vg::Component) { FakeEndMirrorDescription::Describe(t); }

VG_COMPONENT(EndingChoice, vg::Component) {
    t.Field("FakeEnding", &EndingChoice::FakeEnding);
    t.Field("ChosenEnding", &EndingChoice::ChosenEnding);
    t.Method("EndingChosen", &EndingChoice::EndingChosen);
    t.Method("GetArtemisia", &EndingChoice::GetArtemisia);
}

VG_COMPONENT(TrueEndingFlag, vg::Component) {
    t.Field("Chosen", &TrueEndingFlag::Chosen);
    t.Method("Choose", &TrueEndingFlag::Choose);
}

}  // namespace veldgrim
