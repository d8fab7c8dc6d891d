#pragma once
// The cow scene: a cannibal patrols between two points and chases the hero off when he comes too
// close while the cannibal heads right; once the cow is stained and the chain placed, the cage
// over the patrol falls on him when he passes under it.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Animator;
}

namespace veldgrim {

class CameraForcedMovement;
class Edge;
class PathMover;

class KrowaSceneLogic : public vg::Component {
  public:
    static constexpr float kNoticeDistance = 10.0f;
    static constexpr float kTrapDistance = 0.5f;
    static constexpr float kFirstPatrolPeriod = 6.0f;
    static constexpr float kPatrolPeriodAfterChase = 5.0f;
    static constexpr float kCheckPeriod = 0.5f;
    static constexpr float kChaseCannibalSpeed = 4.0f;
    static constexpr float kChaseHeroSpeed = 3.0f;
    static constexpr float kWalkBackSpeed = 2.0f;
    static constexpr const char* kChainItem = "Chainspike";
    static constexpr const char* kCowAnimator = "TheCowAnimator";
    static constexpr const char* kContraption = "Cage Contraption";
    static constexpr const char* kCage = "CageAnimator";
    static constexpr const char* kCannibal = "Cannibal";
    static constexpr const char* kCageSound = "CageFallSound";

    // The scene's controller, set when it is created.
    static inline vg::Ref<KrowaSceneLogic> Instance;

    vg::Ref<vg::SceneObject> ContraptionXMark;
    vg::Ref<vg::Animator> PlayerAnimator;
    vg::Ref<PathMover> CannibalPMover;
    vg::Ref<PathMover> PlayerPMover;
    vg::Ref<vg::SceneObject> CannibalPos1;
    vg::Ref<vg::SceneObject> CannibalPos2;
    vg::Ref<vg::SceneObject> CannibalChaseWaypoint;
    vg::Ref<vg::SceneObject> PlayerChaseWaypoint;
    vg::Ref<Edge> CannibalEdge1;
    vg::Ref<Edge> CannibalEdge2;
    vg::Ref<Edge> CannibalChaseEdge;
    vg::Ref<Edge> PlayerChaseEdge;
    vg::Ref<CameraForcedMovement> forceCamera;

    bool IsChasing() const { return _IsChase; }
    bool IsComingBack() const { return _IsComeback; }
    bool CannibalMovesRight() const { return _CannibalMoveRight; }
    bool IsCowStained() const { return _IsCowStained; }
    bool IsChainPlaced() const { return _IsChainPlaced; }
    bool IsCannibalTrapped() const { return _IsCannibalTrapped; }

    // The cannibal's path mover reports the end of a walk.
    void CannibalMoveComplete();
    // Animation events of the cow and the cage.
    void StainCow();
    void ShakeContraption();
    void OnTrapGoDown();
    // The chain spike is on the contraption.
    void ChainPlaced();

    // Repeated calls.
    void Patrol();
    void CheckPlayer();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    friend struct KrowaSceneLogicDescription;
    void StartChase();
    void EndChase();
    void GiveHeroBack();
    void TrapCannibal();
    void WalkCannibal(vg::SceneObject* target, int direction, Edge* edge);

    bool _CannibalMoveRight = false;
    bool _IsChase = false;
    bool _IsComeback = false;
    bool _IsCowStained = false;
    bool _IsChainPlaced = false;
    bool _IsCannibalTrapped = false;
    // The hero's own speed, given back after the chase.
    float _HeroSpeed = -1.0f;
};

}  // namespace veldgrim
