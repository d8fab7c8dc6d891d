#pragma once
// Holds the camera on a set position while the hero stands on certain edges (a room kept in view),
// by asking the scripted glide for it on every such frame.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Collider2D;
}  // namespace vg

namespace veldgrim {

class CameraForcedMovement;
class Edge;
class PathMover;

class CamMovementOperator : public vg::Component {
  public:
    vg::Ref<CameraForcedMovement> ForceCam;
    vg::Ref<PathMover> PlayerMover;
    int StartingCamPos = 0;
    // While the hero's entered edge is TriggeringPlayerPositions[i], the camera goes to
    // CamPositions[i].
    std::vector<vg::Ref<Edge>> TriggeringPlayerPositions;
    std::vector<int> CamPositions;
    // Switched off the first time an edge above the first one holds the camera.
    vg::Ref<vg::Collider2D> ColliderToDisable;

    void Start() override;
    void Update() override;

    static void Describe(vg::TypeBuilder<CamMovementOperator>& t);

  private:
    bool _Switched = false;
};

}  // namespace veldgrim
