/*
 * Answers what graph searches and splicing ask of an edge: whether a walker may use it, which
 * waypoints it joins and how long it is. The two waypoint references are the shared state behind
 * the geometry, and either may be unset, so callers check HasBothEnds before dereferencing them.
 * Start and Update both recompute the object's position from those ends. The tables at the bottom
 * register the walking attributes by name.
 */
#include "game/walking/graph/edge.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/scene_object.hpp"
#include "game/walking/graph/path_user.hpp"
#include "game/walking/graph/waypoint.hpp"
#include "game/walking/graph/waypoint_search.hpp"

namespace veldgrim {

// Only reports the change; the waypoints' edge lists are not touched here, which is why
// PathManager::RemoveEdge takes an edge out of them before destroying it.
Edge::~Edge() { NoteGraphChange(); }

bool Edge::IsUsable(const PathUser* user) const {
    // This flag decides alone: the held-item rule below is never reached, and a query without a
    // walker gets false.
    if (OnlyUsableOnPathMoverDisabled) return user && !user->IsMovementEnabled();
    return !(user && DisabledWithHeldItem && user->HoldsItem());
}

bool Edge::HasBothEnds() const { return Point1 && Point2; }

bool Edge::Joins(const Waypoint* a, const Waypoint* b) const {
    const Waypoint* p1 = Point1.Get();
    const Waypoint* p2 = Point2.Get();
    // Direction does not matter, and an edge missing an end joins nothing, even when asked about
    // two nulls.
    return p1 && p2 && ((p1 == a && p2 == b) || (p1 == b && p2 == a));
}

Waypoint* Edge::OtherEnd(const Waypoint* end) const {
    return Point1.Get() == end ? Point2.Get() : Point1.Get();
}

bool Edge::HasEnd(const Waypoint* end) const {
    // Without the null check, an edge with an unset end would claim to have a null waypoint.
    return end && (Point1.Get() == end || Point2.Get() == end);
}

float Edge::Length() const {
    if (!HasBothEnds()) return 0.0f;
    return glm::distance(Point1->Position(), Point2->Position());
}

void Edge::Start() { FollowEnds(); }

void Edge::Update() { FollowEnds(); }

// Waypoints may ride on moving objects; the edge object (and a walker parented to it) follows.
void Edge::FollowEnds() {
    if (!HasBothEnds()) return;
    // Ends at (0,0,0) and (4,2,0) put the object at (2,1,0). PathManager::RemoveEdge matches a
    // template edge to its graph copy by this position.
    GetTransform().SetPosition((Point1->Position() + Point2->Position()) * 0.5f);
}

}  // namespace veldgrim

using veldgrim::AnimatorBoolParam;
using veldgrim::Edge;
VG_RECORD(AnimatorBoolParam) {
    t.Field("Name", &AnimatorBoolParam::Name);
    t.Field("Value", &AnimatorBoolParam::Value);
}

VG_COMPONENT(Edge, vg::Component) {
    t.Field("Point1", &Edge::Point1);
    t.Field("Point2", &Edge::Point2);
    t.Field("IsActive", &Edge::IsActive);
    t.Field("ChangeWalkerSortingOrder", &Edge::ChangeWalkerSortingOrder);
    t.Field("SortingOrder", &Edge::SortingOrder);
    t.Field("AnimatorBoolParams", &Edge::AnimatorBoolParams);
    t.Field("P1toP2Front", &Edge::P1toP2Front);
    t.Field("P2toP1Front", &Edge::P2toP1Front);
    t.Field("EdgeName", &Edge::EdgeName);
    t.Field("SurfaceName", &Edge::SurfaceName);
    t.Field("P1toP2WalkAnimationBoolName", &Edge::P1toP2WalkAnimationBoolName);
    t.Field("P2toP1WalkAnimationBoolName", &Edge::P2toP1WalkAnimationBoolName);
    t.Field("CantStop", &Edge::CantStop);
    t.Field("DisabledWithHeldItem", &Edge::DisabledWithHeldItem);
    t.Field("ForceLeftOrientation", &Edge::ForceLeftOrientation);
    t.Field("ForceRightOrientation", &Edge::ForceRightOrientation);
    t.Field("MoveSpeedMultiplier", &Edge::MoveSpeedMultiplier);
    t.Field("HelperEdge", &Edge::HelperEdge);
    t.Field("AnimationTriggerName", &Edge::AnimationTriggerName);
    t.Field("DisableOnDouble", &Edge::DisableOnDouble);
    t.Field("DisabledOnDouble", &Edge::DisabledOnDouble);
    t.Field("DisabledOnHoldable", &Edge::DisabledOnHoldable);
    t.Field("IsPuzzleEdge", &Edge::IsPuzzleEdge);
    t.Field("DisableOnPass", &Edge::DisableOnPass);
    t.Field("OnlyUsableOnPathMoverDisabled", &Edge::OnlyUsableOnPathMoverDisabled);
    t.Field("BoneStructureException", &Edge::BoneStructureException);
    t.Field("EnablesMovementOnStep", &Edge::EnablesMovementOnStep);
    // Changes IsActive alone; the DisabledOnDouble and DisabledOnHoldable marks keep their values.
    t.Method("ChangeActivation", &Edge::ChangeActivation);
}
