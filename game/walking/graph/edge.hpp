#pragma once
// An edge of the walking graph, on its own scene object, with every walking attribute the
// walker reads when it enters it. The object keeps itself at the midpoint of its two waypoints.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/walking/graph/animator_bool_param.hpp"

namespace veldgrim {

class PathUser;
class Waypoint;

class Edge : public vg::Component {
  public:
    vg::Ref<Waypoint> Point1;
    vg::Ref<Waypoint> Point2;
    // Only active edges are searched and walked; scene scripts open and close ways with it.
    bool IsActive = true;
    bool ChangeWalkerSortingOrder = false;
    int SortingOrder = 0;
    std::vector<AnimatorBoolParam> AnimatorBoolParams;
    bool P1toP2Front = true;
    bool P2toP1Front = true;
    std::string EdgeName;
    std::string SurfaceName;
    std::string P1toP2WalkAnimationBoolName = "Move";
    std::string P2toP1WalkAnimationBoolName = "Move";
    bool CantStop = false;
    bool DisabledWithHeldItem = false;
    bool ForceLeftOrientation = false;
    bool ForceRightOrientation = false;
    float MoveSpeedMultiplier = 1.0f;
    // On a template edge: the graph copy PathManager::AddEdge made of it, or none.
    vg::Ref<Edge> HelperEdge;
    std::string AnimationTriggerName;
    bool DisableOnDouble = false;
    bool DisabledOnDouble = false;
    bool DisabledOnHoldable = false;
    bool IsPuzzleEdge = false;
    bool DisableOnPass = false;
    bool OnlyUsableOnPathMoverDisabled = false;
    bool BoneStructureException = false;
    bool EnablesMovementOnStep = false;

    Edge() = default;
    ~Edge() override;

    void ChangeActivation(bool activate) { IsActive = activate; }
    // May `user` walk this edge? Activity is not part of it: every search checks IsActive itself.
    // A null user is a query without a walker.
    bool IsUsable(const PathUser* user) const;

    bool HasBothEnds() const;
    bool Joins(const Waypoint* a, const Waypoint* b) const;
    // The end that is not `end` (Point2 when `end` is Point1, else Point1).
    Waypoint* OtherEnd(const Waypoint* end) const;
    bool HasEnd(const Waypoint* end) const;
    // |Point1 - Point2|; 0 without both ends.
    float Length() const;

    void Start() override;
    void Update() override;

  private:
    void FollowEnds();
};

}  // namespace veldgrim
