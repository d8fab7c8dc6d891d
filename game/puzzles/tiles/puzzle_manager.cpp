/*
 * Runs the board from tap to solution. MoveStuff checks the tapped tile, swaps its place with the
 * empty one's and starts both walks. The end of a walk leads to EnableColliders, which waits for
 * the last walker, opens the tiles beside the empty slot and calls CheckPositions. The tiles'
 * colliders decide what can be tapped, and Update also switches them when Snake changes state.
 */
#include "game/puzzles/tiles/puzzle_manager.hpp"

#include <algorithm>

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/puzzles/miniscene_starter.hpp"
#include "game/puzzles/scene_sound.hpp"
#include "game/puzzles/tiles/puzzle_piece.hpp"
#include "game/puzzles/tiles/puzzle_position.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

namespace {
PuzzlePiece* PieceOf(vg::SceneObject* object) {
    return object ? object->GetComponent<PuzzlePiece>() : nullptr;
}
PuzzlePosition* PositionOf(vg::SceneObject* object) {
    return object ? object->GetComponent<PuzzlePosition>() : nullptr;
}
}  // namespace

void PuzzleManager::Start() {
    // The lookup replaces whatever the data put into _Empty; later steps compare tiles with this
    // object.
    _Empty.Reset(GetWorld().Find(kEmptyName));
    if (!EmptyPiece()) vg::log::Error(Object().Name() + ": the tile board has no \"Empty\" tile");
    if (MinisceneStarter* snake = Snake.Get()) _SnakeWasActive = snake->IsActivated;
    // The tappable tiles follow from where the empty slot starts, whatever the data enabled.
    DisableColliders();
    if (!_SnakeWasActive) EnableColliders();
}

PuzzlePiece* PuzzleManager::EmptyPiece() const { return PieceOf(_Empty.Get()); }

bool PuzzleManager::AnyPieceWalking() const {
    return std::any_of(AllPieces.begin(), AllPieces.end(), [](const vg::Ref<vg::SceneObject>& p) {
        const PuzzlePiece* piece = PieceOf(p.Get());
        return piece && piece->Walking();
    });
}

void PuzzleManager::SetEdgesActive(bool active) {
    for (const vg::Ref<Edge>& edge : Edges)
        if (Edge* e = edge.Get()) e->IsActive = active;
}

void PuzzleManager::DisableColliders() {
    for (const vg::Ref<vg::SceneObject>& p : AllPieces)
        if (PuzzlePiece* piece = PieceOf(p.Get()))
            if (vg::Collider2D* collider = piece->Collider()) collider->SetEnabled(false);
}

void PuzzleManager::MoveStuff(vg::SceneObject* target) {
    PuzzlePiece* piece = PieceOf(target);
    PuzzlePiece* empty = EmptyPiece();
    // The refusals come before the first change, so a rejected tap leaves places, edges and
    // colliders as they were.
    if (_Solved || !piece || !empty || piece == empty || AnyPieceWalking()) return;
    PuzzlePosition* from = piece->CurrentPosition();
    PuzzlePosition* slot = empty->CurrentPosition();
    if (!from || !slot) return;
    const std::vector<PuzzlePosition*> around = slot->Neighbours();
    // Adjacency is read from the empty slot's side: its own links must lead to the tapped tile's
    // place.
    if (std::find(around.begin(), around.end(), from) == around.end()) return;

    DisableColliders();
    // Both targets are stored before either tile moves, because Move overwrites MyCurrentPosition.
    // With the tile on A and the empty one on B, the tile gets B and the empty one gets A.
    piece->TempPosition = empty->MyCurrentPosition;
    empty->TempPosition = piece->MyCurrentPosition;
    // The walks are searched on the board's graph, so its edges must be open before they start.
    SetEdgesActive(true);
    Move(*piece);
    Move(*empty);
    // Closed only after both walks have been started, so these edges are still open for the two
    // searches.
    if (WorkAround)
        for (const vg::Ref<Edge>& edge : from->EdgesToDisable)
            if (Edge* e = edge.Get()) e->IsActive = false;
    // A tile that could not walk was put in place at once: nobody will report a walk's end.
    if (!AnyPieceWalking()) EnableColliders();
}

// Records the new place before the tile arrives, so the board's data are already swapped while the
// tiles are walking. The walking test in EnableColliders is what holds back the new taps and the
// check that follows them.
void PuzzleManager::Move(PuzzlePiece& piece) {
    PlaySceneSound(GetWorld(), kMoveSound);
    piece.MyCurrentPosition = piece.TempPosition;
    vg::SceneObject* place = piece.MyCurrentPosition.Get();
    if (!place) return;
    const glm::vec3 at = place->GetTransform().Position();
    auto* mover = piece.GetComponent<PathMover>();
    // Without a mover, or when it finds no way, the tile jumps to its place, so the picture still
    // matches the recorded swap.
    if (!mover || !mover->GoToPosition(at)) piece.GetTransform().SetPosition(at);
    // Each Move writes only its own target; the two calls of a swap together update both places.
    if (PuzzlePosition* position = PositionOf(place)) position->MyPiece.Reset(&piece.Object());
}

void PuzzleManager::EnableColliders() {
    // The other tile of the swap is still on its way: it reports again when it arrives.
    if (_Solved || AnyPieceWalking()) return;
    PuzzlePiece* empty = EmptyPiece();
    PuzzlePosition* slot = empty ? empty->CurrentPosition() : nullptr;
    // The slot must point back at the empty tile. If the two records disagree, no tile is opened.
    if (slot && slot->MyPiece.Get() == _Empty.Get())
        for (PuzzlePosition* next : slot->Neighbours())
            if (PuzzlePiece* piece = PieceOf(next->MyPiece.Get()))
                if (vg::Collider2D* collider = piece->Collider()) collider->SetEnabled(true);
    // Checked last, because a solved board has to close the colliders just opened.
    CheckPositions();
}

void PuzzleManager::CheckPositions() {
    // With no places listed, the loop below would find nothing wrong and the board would count as
    // solved.
    if (_Solved || AllPositions.empty()) return;
    for (const vg::Ref<vg::SceneObject>& p : AllPositions) {
        const PuzzlePosition* position = PositionOf(p.Get());
        // One place without a tile, or with the wrong one, ends the check. The slot left empty in
        // the solution therefore needs the empty tile as its TargetPiece.
        if (!position || !position->MyPiece || position->MyPiece != position->TargetPiece) return;
    }
    // From here on MoveStuff, EnableColliders and CheckPositions return early, so the key spot,
    // the reveal and the sound are triggered once.
    _Solved = true;
    if (vg::Collider2D* key = KeySpot.Get()) key->SetEnabled(true);
    if (vg::SceneObject* reveal = SolvedReveal.Get()) reveal->SetActive(true);
    DisableColliders();
    PlaySceneSound(GetWorld(), kSolvedSound);
}

void PuzzleManager::Update() {
    if (DelayDeactivation) {
        _Timer += GetWorld().GetTime().deltaTime;
        if (_Timer > delay) SetEdgesActive(false);
    }
    MinisceneStarter* snake = Snake.Get();
    // Only a change of state gets past this line, so the colliders are not rewritten on every
    // frame.
    if (!snake || snake->IsActivated == _SnakeWasActive) return;
    _SnakeWasActive = snake->IsActivated;
    if (_SnakeWasActive)
        DisableColliders();
    else
        EnableColliders();
}

// Named as a friend in PuzzleManager, because some of the registered fields are private.
struct PuzzleManagerDescription {
    static void Describe(vg::TypeBuilder<PuzzleManager>& t) {
        using M = PuzzleManager;
        t.Field("AllPositions", &M::AllPositions);
        t.Field("AllPieces", &M::AllPieces);
        t.Field("Edges", &M::Edges);
        t.Field("delay", &M::delay);
        t.Field("DelayDeactivation", &M::DelayDeactivation);
        t.Field("WorkAround", &M::WorkAround);
        t.Field("KeySpot", &M::KeySpot);
        t.Field("Snake", &M::Snake);
        t.Field("SolvedReveal", &M::SolvedReveal);
        t.Field("_Empty", &M::_Empty);
        t.Field("_Timer", &M::_Timer);
        t.Field("_SnakeWasActive", &M::_SnakeWasActive);
        t.Method("EnableColliders", &M::EnableColliders);
        t.Method("DisableColliders", &M::DisableColliders);
        t.Method("CheckPositions", &M::CheckPositions);
    }
};
VG_COMPONENT(PuzzleManager, vg::Component) { PuzzleManagerDescription::Describe(t); }

}  // namespace veldgrim
