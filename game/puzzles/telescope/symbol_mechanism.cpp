/*
 * Runs the close-up from opening to the solved ending. MechanismActivatorScript triggers the
 * hero's gesture and starts the view, MechanismHelper passes clicks to a column, and
 * MechanismScript closes the view on a plain release. MechanismCheck polls two columns each frame;
 * while both report success it works through closing the view, opening the door and hiding the
 * mechanism. _FinishDone and Timeset keep the first two steps from repeating, and the second also
 * starts the clock for the third.
 */
#include "game/puzzles/telescope/symbol_mechanism.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/game_controller.hpp"
#include "game/flow/finish_script.hpp"
#include "game/puzzles/mini_scene_controller.hpp"
#include "game/puzzles/telescope/close_up_exit.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

void MechanismActivatorScript::Use() {
    UsableItem::Use();
    vg::World& world = GetWorld();
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) {
        // The item and sound are handed over before the trigger fires, so they are in place when
        // the animation it asks for begins.
        usage->ItemToUse.Reset(&Object());
        usage->SoundToPlay.Reset(world.Find(kSoundObject));
    }
    FireHeroTrigger(kTrigger);
    if (vg::SceneObject* content = mech.Get()) content->SetActive(true);
    if (MiniSceneController* view = MiniSceneController::Find(world)) view->StartScene();
}

// The first match is kept, so later calls skip the search; while nothing matches, kept stays empty
// and each call searches again.
const SymbolScript* MechanismCheck::Column(const char* name, vg::Ref<SymbolScript>& kept) const {
    if (kept) return kept.Get();
    // The columns sit in the close-up, hidden until it opens: look among the inactive too.
    for (SymbolScript* column : GetWorld().FindObjectsOfType<SymbolScript>(true))
        if (column->Object().Name() == name) {
            kept.Reset(column);
            break;
        }
    return kept.Get();
}

bool MechanismCheck::Finish() const {
    const SymbolScript* first = Column(kFirstColumn, _First);
    const SymbolScript* last = Column(kLastColumn, _Last);
    // A column that was not found counts as unsolved.
    return first && last && first->Check() && last->Check();
}

void MechanismCheck::CloseAndFinish() {
    _FinishDone = true;
    vg::World& world = GetWorld();
    if (PlayerCharacter* hero = PlayerCharacter::Find(world))
        if (PathMover* mover = hero->PathMover()) mover->DisableInput = true;
    if (MiniSceneController* view = MiniSceneController::Find(world); view && view->miniscene)
        view->EndScene();
    if (vg::SceneObject* marker = world.Find(kFinishObject))
        if (auto* finish = marker->GetComponent<FinishScript>()) finish->Finished = true;
}

void MechanismCheck::OpenDoor() {
    vg::World& world = GetWorld();
    Timeset = true;
    TimeOfGoDown = static_cast<float>(world.GetTime().time);
    if (vg::SceneObject* door = world.Find(kDoorObject))
        if (auto* animator = door->GetComponent<vg::Animator>()) animator->SetTrigger(kDoorTrigger);
    if (vg::SceneObject* edgeObject = world.Find(kEdgeObject))
        if (auto* edge = edgeObject->GetComponent<Edge>()) edge->ChangeActivation(true);
    PlayerCharacter* hero = PlayerCharacter::Find(world);
    if (PathMover* mover = hero ? hero->PathMover() : nullptr) {
        // Input is switched off here as well as in CloseAndFinish, since separate flags guard the
        // two steps and this one may run without the other.
        mover->DisableInput = true;
        mover->GoToPosition(GetTransform().Position(), world.Find(kFinishSpot),
                            PathMover::DestinationDirection::Free, "", true);
    }
    if (vg::BoxCollider2D* area = GoToFinish.Get()) area->SetEnabled(true);
}

void MechanismCheck::Vanish() {
    // This runs each frame after the delay while the columns still match, so a sprite switched on
    // again is hidden again; _Gone limits just the unlock below.
    if (vg::SceneObject* mechanism = Mechanism.Get())
        for (auto* sprite : mechanism->GetComponentsInChildren<vg::SpriteRenderer>(true))
            sprite->SetEnabled(false);
    if (_Gone) return;
    // Unlocking saves the progress: once is enough.
    _Gone = true;
    if (GameController* controller = GameController::Instance())
        controller->UnlockAchievement(Achievement::Astronomer);
}

void MechanismCheck::Update() {
    if (!Finish()) return;
    if (!_FinishDone) CloseAndFinish();
    // OpenDoor has to run before the time test, because it stamps TimeOfGoDown. With the default
    // of 0 and a game time of 20, the test 20 > 0 + 1 would hide the mechanism at once; stamped
    // with 20, it waits until past 21.
    if (!Timeset) OpenDoor();
    if (static_cast<float>(GetWorld().GetTime().time) > TimeOfGoDown + TimeToMechanismGo) Vanish();
}

void MechanismScript::OnPointerUp() {
    vg::World& world = GetWorld();
    if (SwipeInProgress(world)) return;
    MiniSceneController* view = MiniSceneController::Find(world);
    // A release with no miniscene open is ignored, so there is no second EndScene for a closed
    // view.
    if (!view || !view->miniscene) return;
    view->EndScene();
    HoldHeroInputThisFrame(world, false);
    if (vg::SceneObject* content = world.Find(kContentObject)) content->SetActive(false);
}

void MechanismHelper::OnPointerClicked(vg::PointerEvent& /*e*/) {
    if (SymbolScript* column = _ClickableItem.Get()) column->Press();
}

VG_COMPONENT(MechanismActivatorScript, UsableItem) {
    t.Field("mech", &MechanismActivatorScript::mech);
    t.Method("Use", &MechanismActivatorScript::Use);
}

// This struct is a friend of the class, which lets it register the private _FinishDone.
struct MechanismCheckDescription {
    static void Describe(vg::TypeBuilder<MechanismCheck>& t) {
        using M = MechanismCheck;
        t.Field("TimeToFadeOut", &M::TimeToFadeOut);
        t.Field("TimeToMechanismGo", &M::TimeToMechanismGo);
        t.Field("TimeOfGoDown", &M::TimeOfGoDown);
        t.Field("Timeset", &M::Timeset);
        t.Field("Mechanism", &M::Mechanism);
        t.Field("GoToFinish", &M::GoToFinish);
        t.Field("_FinishDone", &M::_FinishDone);
    }
};

VG_COMPONENT(MechanismCheck, vg::Component) { MechanismCheckDescription::Describe(t); }

VG_COMPONENT(MechanismScript, vg::Component) {}

VG_COMPONENT(MechanismHelper, vg::Component) {
    t.Field("_ClickableItem", &MechanismHelper::_ClickableItem);
}

}  // namespace veldgrim
