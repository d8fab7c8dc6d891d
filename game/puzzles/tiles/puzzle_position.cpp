/*
 * Turns a place's four side links into a list of neighbours, which the manager uses both to accept
 * a move and to open the tiles beside the empty slot.
 */
#include "game/puzzles/tiles/puzzle_position.hpp"

#include "engine/core/fields.hpp"
#include "game/walking/graph/edge.hpp"

namespace veldgrim {

std::vector<PuzzlePosition*> PuzzlePosition::Neighbours() const {
    std::vector<PuzzlePosition*> found;
    for (const vg::Ref<vg::SceneObject>* side : {&PosRight, &PosLeft, &PosUp, &PosDown}) {
        vg::SceneObject* place = side->Get();
        // An unset side and one pointing at Dummy are both left out. A corner gives two entries,
        // so an index into the result does not tell the side.
        if (!place || place == Dummy.Get()) continue;
        if (auto* position = place->GetComponent<PuzzlePosition>()) found.push_back(position);
    }
    return found;
}

VG_COMPONENT(PuzzlePosition, vg::Component) {
    t.Field("EdgesToDisable", &PuzzlePosition::EdgesToDisable);
    t.Field("MyPiece", &PuzzlePosition::MyPiece);
    t.Field("TargetPiece", &PuzzlePosition::TargetPiece);
    t.Field("PosLeft", &PuzzlePosition::PosLeft);
    t.Field("PosUp", &PuzzlePosition::PosUp);
    t.Field("PosRight", &PuzzlePosition::PosRight);
    t.Field("PosDown", &PuzzlePosition::PosDown);
    t.Field("Dummy", &PuzzlePosition::Dummy);
}

}  // namespace veldgrim
