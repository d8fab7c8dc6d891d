#pragma once
// A sliding tile board: tiles on the places of a grid with one empty slot. Only the tiles next to
// the empty slot take taps; a tapped tile and the empty one swap places, each walking there on the
// board's own waypoint graph. When every place holds the tile that belongs there the board locks
// for good and the key spot opens. While the sliding close-up over the board is shown, nothing
// on the board takes taps.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Collider2D;
}  // namespace vg

namespace veldgrim {

class Edge;
class MinisceneStarter;
class PuzzlePiece;

class PuzzleManager : public vg::Component {
  public:
    static constexpr const char* kEmptyName = "Empty";
    static constexpr const char* kMoveSound = "TabletMoveSound";
    static constexpr const char* kSolvedSound = "PuzzleDone";

    std::vector<vg::Ref<vg::SceneObject>> AllPositions;
    std::vector<vg::Ref<vg::SceneObject>> AllPieces;
    std::vector<vg::Ref<Edge>> Edges;
    float delay = 0.5f;
    bool DelayDeactivation = false;
    bool WorkAround = false;
    vg::Ref<vg::Collider2D> KeySpot;
    vg::Ref<MinisceneStarter> Snake;
    // Shown when the board is solved (the opened niche), may be empty.
    vg::Ref<vg::SceneObject> SolvedReveal;

    // Slides `target` into the empty slot; a tile that is not next to it, or a tap while tiles
    // are still on their way, moves nothing.
    void MoveStuff(vg::SceneObject* target);
    void EnableColliders();
    void DisableColliders();
    void CheckPositions();
    bool IsSolved() const { return _Solved; }

    void Start() override;
    void Update() override;

  private:
    friend struct PuzzleManagerDescription;
    PuzzlePiece* EmptyPiece() const;
    void Move(PuzzlePiece& piece);
    bool AnyPieceWalking() const;
    void SetEdgesActive(bool active);

    vg::Ref<vg::SceneObject> _Empty;
    float _Timer = 0;
    bool _SnakeWasActive = false;
    bool _Solved = false;
};

}  // namespace veldgrim
