/*
 * Keeps three stacks of pieces and moves one piece at a time between them. A stick's press reaches
 * OnStickClick, which takes the top piece off its stack into CurrentPiece; Update carries it with
 * the pointer until the release reaches OnStickMouseUp, which drops it or puts it back. While
 * carried, the piece is in no stack. Each accepted drop counts as a move and runs CheckWin, which
 * opens the gate and ends the close-up.
 */
#include "game/puzzles/hanoi_mini_scene.hpp"

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/event_system.hpp"
#include "game/core/game_controller.hpp"
#include "game/flow/finish_script.hpp"
#include "game/flow/player_go_to_finish.hpp"
#include "game/puzzles/mini_scene_controller.hpp"
#include "game/puzzles/scene_sound.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

namespace {
// The height of a piece's picture in world units, unscaled: the stacks are built from it.
float SpriteHeight(const vg::SceneObject& piece) {
    const auto* renderer = piece.GetComponent<vg::SpriteRenderer>();
    if (!renderer || !renderer->Sprite) return 0.0f;
    // Pixels over pixels per unit: a picture 128 high at 100 per unit gives 1.28.
    return static_cast<float>(renderer->Sprite->Rect().height) / renderer->Sprite->PixelsPerUnit();
}

// Pieces are named by their size; a name that is no number ranks as no size at all.
int PieceSize(const vg::SceneObject& piece) {
    try {
        // Leading digits are enough for stoi, so "2 b" ranks as 2. The handler covers both text
        // without a number and a number too large for int.
        return std::stoi(piece.Name());
    } catch (const std::exception&) {
        return 0;
    }
}

glm::vec3 PointerWorld(vg::World& world, const vg::Camera& camera) {
    return camera.ScreenToWorldPoint(glm::vec3(world.GetInput().PointerPosition(), 0.0f));
}
}  // namespace

// Every reference is optional: a missing part is skipped and the rest still opens.
void GateScript::Open() {
    if (vg::Animator* animator = GateAnimator.Get()) animator->SetTrigger("Open");
    if (Edge* edge = FinalEdge.Get()) edge->ChangeActivation(true);
    if (FinishScript* finish = Finish.Get()) finish->Finished = true;
    if (Edge* edge = GateEdge.Get()) edge->IsActive = true;
    // Input goes off before the walk to the finish is started.
    if (PlayerCharacter* hero = PlayerCharacter::Find(GetWorld()))
        if (PathMover* mover = hero->PathMover()) mover->DisableInput = true;
    if (PlayerGoToFinish* walk = GoToFinish.Get()) walk->PlayerGo();
}

bool HanoiMiniScene::ValidStick(int index) const {
    // Pieces has exactly kSticks entries, but Sticks is filled from scene data and may be shorter
    // or hold empty references, so both bounds and the reference are checked.
    return index >= 0 && index < kSticks && index < static_cast<int>(Sticks.size()) &&
           Sticks[index];
}

// Does not check the index; callers pass it through ValidStick first.
vg::SceneObject* HanoiMiniScene::Top(int stick) const {
    const auto& stack = Pieces[stick];
    return stack.empty() ? nullptr : stack.back().Get();
}

glm::vec3 HanoiMiniScene::DropPosition(int stick) const {
    const glm::vec3 base = Sticks[stick]->GetTransform().Position();
    const vg::SceneObject* top = Top(stick);
    // With the top piece at y 1.0 and a picture height of 0.5 the next piece stands at 1.5.
    const float y = top ? top->GetTransform().Position().y + SpriteHeight(*top) : base.y;
    return {base.x, y, base.z};
}

void HanoiMiniScene::Start() {
    _SceneController.Reset(MiniSceneController::Find(GetWorld()));
    for (auto& stack : Pieces)
        stack.clear();
    if (!ValidStick(0)) {
        vg::log::Error(Object().Name() + ": the tower puzzle needs its three sticks");
        return;
    }
    for (const vg::Ref<vg::SceneObject>& piece : InitialPieces) {
        vg::SceneObject* p = piece.Get();
        if (!p) continue;
        // DropPosition reads the stack as filled so far, so each piece must be pushed before the
        // next is placed. InitialPieces therefore runs from the bottom piece to the top one.
        p->GetTransform().SetPosition(DropPosition(0));
        Pieces[0].emplace_back(p);
    }
}

void HanoiMiniScene::OnStickClick(int index) {
    if (IsRunning || !ValidStick(index)) return;
    StartRoutine(Press(index));
}

vg::Routine HanoiMiniScene::Press(int index) {
    IsRunning = true;
    PlaySceneSoundRandom(GetWorld(), kSound, kSound);
    // A piece still in hand prevents lifting another; such a press only plays the sound and starts
    // the block.
    if (!CurrentPiece && Top(index)) {
        CurrentPiece.Reset(Top(index));
        Pieces[index].pop_back();
        // Saved before Update moves the piece to the pointer, since a refused drop returns it to
        // this place.
        _LastPiecePosition = CurrentPiece->GetTransform().Position();
    }
    // Further presses are ignored during the wait; releases have their own flag, so a quick drop
    // still works.
    co_await vg::WaitSeconds{kPressBlockSeconds};
    IsRunning = false;
}

void HanoiMiniScene::OnStickMouseUp(int origin, int destination) {
    if (IsRunningUp || !ValidStick(origin) || !ValidStick(destination)) return;
    IsRunningUp = true;
    PlaySceneSoundRandom(GetWorld(), kSound, kSound);
    if (vg::SceneObject* piece = CurrentPiece.Get()) {
        const vg::SceneObject* top = Top(destination);
        // Only a smaller top piece refuses the drop: "3" over "2" goes back without counting a
        // move, while "1" over "2" is accepted. An empty stick takes any piece.
        if (top && PieceSize(*top) < PieceSize(*piece)) {
            piece->GetTransform().SetPosition(_LastPiecePosition);
            Pieces[origin].emplace_back(piece);
            CurrentPiece.Reset();
            IsRunningUp = false;
            return;
        }
        // The position must be worked out before the push; afterwards the piece would be its own
        // top and be stacked on itself.
        piece->GetTransform().SetPosition(DropPosition(destination));
        Pieces[destination].emplace_back(piece);
        // Emptying the hand stops Update from dragging the placed piece along.
        CurrentPiece.Reset();
        ++_MoveCount;
        CheckWin();
    }
    IsRunningUp = false;
}

void HanoiMiniScene::CheckWin() {
    const auto& target = Pieces[kSticks - 1];
    if (static_cast<int>(target.size()) != _Count) return;
    for (int i = 0; i < _Count; ++i) {
        const vg::SceneObject* piece = target[i].Get();
        // Stacks run from bottom to top, so with four pieces index 0 must be "4" and index 3 must
        // be "1". Names are compared as exact text here, not by PieceSize.
        if (!piece || piece->Name() != std::to_string(_Count - i)) return;
    }
    IsSolved = true;
    if (GateScript* gate = _GateScript.Get())
        gate->Open();
    else
        vg::log::Error("Couldn't find GateScript!");
    if (MiniSceneController* scene = _SceneController.Get()) scene->EndScene();
    // Four pieces need at least 2^4 - 1 = 15 moves, so only a shortest solution earns the
    // achievement.
    if (_MoveCount <= kBestMoves)
        if (GameController* game = GameController::Instance())
            game->UnlockAchievement(Achievement::Tower);
}

void HanoiMiniScene::Update() {
    MiniSceneController* scene = _SceneController.Get();
    // Counting starts again from zero while the close-up is not enabled.
    if (scene && !scene->Enabled()) _MoveCount = 0;
    vg::SceneObject* piece = CurrentPiece.Get();
    const vg::Camera* camera = scene ? scene->SecondCameraObject.Get() : nullptr;
    if (!piece || !camera) return;
    const glm::vec3 point = PointerWorld(GetWorld(), *camera);
    // The pointer supplies only x and y; the depth stays fixed while the piece is carried.
    piece->GetTransform().SetPosition({point.x, point.y, kCarriedDepth});
}

void HanoiStickController::Start() {
    _Scene.Reset(GetWorld().FindObjectOfType<HanoiMiniScene>(true));
}

void HanoiStickController::OnPointerDown() {
    // A widget over the stick keeps the press to itself.
    if (vg::EventSystem::Of(GetWorld()).IsPointerOverWidget()) return;
    if (HanoiMiniScene* scene = _Scene.Get()) scene->OnStickClick(Index);
}

void HanoiStickController::OnPointerUp() {
    vg::World& world = GetWorld();
    if (vg::EventSystem::Of(world).IsPointerOverWidget()) return;
    HanoiMiniScene* scene = _Scene.Get();
    if (!scene) return;
    // Without a camera, or with no stick under the pointer, the release counts for this stick.
    int destination = Index;
    if (const vg::Camera* camera = MyCamera.Get()) {
        const glm::vec3 point = PointerWorld(world, *camera);
        // Every collider under the pointer: a piece or the board in front must not hide a stick.
        for (vg::Collider2D* hit :
             vg::PhysicsWorld2D::Of(world).OverlapPointAll({point.x, point.y}))
            if (auto* stick = hit->Object().GetComponent<HanoiStickController>()) {
                destination = stick->Index;
                break;
            }
    }
    scene->OnStickMouseUp(Index, destination);
}

struct HanoiMiniSceneDescription {
    // Pieces is not described: Start rebuilds the stacks from InitialPieces.
    static void Describe(vg::TypeBuilder<HanoiMiniScene>& t) {
        using H = HanoiMiniScene;
        t.Field("Sticks", &H::Sticks);
        t.Field("CurrentPiece", &H::CurrentPiece);
        t.Field("InitialPieces", &H::InitialPieces);
        t.Field("IsRunning", &H::IsRunning);
        t.Field("IsRunningUp", &H::IsRunningUp);
        t.Field("IsSolved", &H::IsSolved);
        t.Field("_LastPiecePosition", &H::_LastPiecePosition);
        t.Field("_GateScript", &H::_GateScript);
        t.Field("_SceneController", &H::_SceneController);
        t.Field("_Count", &H::_Count);
        t.Field("_MoveCount", &H::_MoveCount);
        t.Method("OnStickClick", &H::OnStickClick);
        t.Method("CheckWin", &H::CheckWin);
    }
};
VG_COMPONENT(HanoiMiniScene, vg::Component) { HanoiMiniSceneDescription::Describe(t); }

VG_COMPONENT(HanoiStickController, vg::Component) {
    t.Field("MyCamera", &HanoiStickController::MyCamera);
    // The stick's place in both Sticks and Pieces, from 0 to 2; other values make its presses and
    // releases do nothing.
    t.Field("Index", &HanoiStickController::Index);
}

VG_COMPONENT(GateScript, vg::Component) {
    t.Field("GateAnimator", &GateScript::GateAnimator);
    t.Field("FinalEdge", &GateScript::FinalEdge);
    t.Field("GateEdge", &GateScript::GateEdge);
    t.Field("Finish", &GateScript::Finish);
    t.Field("GoToFinish", &GateScript::GoToFinish);
    t.Method("Open", &GateScript::Open);
}

}  // namespace veldgrim
