#pragma once
// One place of a sliding tile board. The object is also a waypoint of the board's own graph, so
// tiles walk between places; it knows its four neighbours (or the dummy marker where the board
// ends), the tile on it now and the tile that belongs on it.
#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class Edge;

class PuzzlePosition : public vg::Component {
  public:
    std::vector<vg::Ref<Edge>> EdgesToDisable;
    vg::Ref<vg::SceneObject> MyPiece;
    vg::Ref<vg::SceneObject> TargetPiece;
    vg::Ref<vg::SceneObject> PosLeft;
    vg::Ref<vg::SceneObject> PosUp;
    vg::Ref<vg::SceneObject> PosRight;
    vg::Ref<vg::SceneObject> PosDown;
    vg::Ref<vg::SceneObject> Dummy;

    // The neighbouring places that exist, right, left, up, down: none where the board ends.
    std::vector<PuzzlePosition*> Neighbours() const;
};

}  // namespace veldgrim
