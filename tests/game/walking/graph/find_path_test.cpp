// FindPath: between waypoints, and from a walker's edge to a point.
#include <gtest/gtest.h>

#include "tests/game/walking/graph/graph_doubles.hpp"

namespace veldgrim::test {
namespace {

using glm::vec3;

// One node of a walk. A null waypoint means a point inside an edge; a null edge means the node was
// not reached over one, as with the first node of a walk between waypoints.
struct Expected {
    vec3 position;
    const Waypoint* waypoint;
    const Edge* edge;
};

void ExpectPath(const std::vector<PathNode>& path, const std::vector<Expected>& expected,
                const char* name) {
    // The sizes are asserted first because the loop indexes both lists with the same `i`.
    // Waypoints and edges are compared by identity, so a parallel edge with the same ends does not
    // pass for the expected one.
    ASSERT_EQ(path.size(), expected.size()) << name;
    for (size_t i = 0; i < path.size(); ++i) {
        EXPECT_NEAR(glm::distance(path[i].Position, expected[i].position), 0.0f, 1e-5f)
            << name << " node " << i;
        EXPECT_EQ(path[i].WayPoint.Get(), expected[i].waypoint) << name << " node " << i;
        EXPECT_EQ(path[i].Edge.Get(), expected[i].edge) << name << " node " << i;
    }
}

// w0 - w1 - w2 - w3 along the x axis, 2 apart; the walker stands on e01 near w0.
class PathGraphFindPath : public ::testing::Test {
  protected:
    vg::World world;
    GraphBuilder g{world};
    Waypoint& w0 = g.Point("w0", {0, 0, 0});
    Waypoint& w1 = g.Point("w1", {2, 0, 0});
    Waypoint& w2 = g.Point("w2", {4, 0, 0});
    Waypoint& w3 = g.Point("w3", {6, 0, 0});
    Edge& e01 = g.Join(w0, w1);
    Edge& e12 = g.Join(w1, w2);
    Edge& e23 = g.Join(w2, w3);
    // 0.5 from w0 and 1.5 from w1, so w0 is the nearer end of the walker's edge.
    PathGraphTestWalker& walker = g.Walker({0.5f, 0, 0});
    // Declared last because Manager() builds the graph, which needs the points and edges above to
    // exist already.
    PathManager& m = g.Manager();
};

TEST_F(PathGraphFindPath, FromAnEdgeToAPoint) {
    struct Case {
        const char* name;
        vec3 to;
        // Leaves out a final node that lies inside the target edge; the walk then ends at the last
        // waypoint before it.
        bool cutLastNode;
        // Null lets the search pick the edge nearest to `to`; otherwise the target is projected
        // onto this edge.
        Edge* forcedEdge;
        std::vector<Expected> expected;
        bool wasCut;
    };
    // For (5, 0.5) the target is (5, 0) on e23. Neither w0 nor w3 appears in the walk: the walker
    // is already on e01, and the target comes before w3. On the own edge the target is the only
    // node, so cutting it leaves an empty walk. The clamped target (6, 0) coincides with w3 but
    // still carries no waypoint. Forcing e12 projects (5, 0) to (4, 0), although the point itself
    // lies on e23.
    const std::vector<Case> cases = {
        {"own edge: straight along it",
         {1.5f, 1, 0},
         false,
         nullptr,
         {{{1.5f, 0, 0}, nullptr, &e01}},
         false},
        {"own edge, cut: no walk", {1.5f, 1, 0}, true, nullptr, {}, true},
        {"cuts along the own edge and enters the target from its far end",
         {5, 0.5f, 0},
         false,
         nullptr,
         {{w1.Position(), &w1, &e01}, {w2.Position(), &w2, &e12}, {{5, 0, 0}, nullptr, &e23}},
         false},
        {"cut leaves the point inside the target out",
         {5, 0.5f, 0},
         true,
         nullptr,
         {{w1.Position(), &w1, &e01}, {w2.Position(), &w2, &e12}},
         true},
        {"beyond the last end: clamped",
         {9, 1, 0},
         false,
         nullptr,
         {{w1.Position(), &w1, &e01}, {w2.Position(), &w2, &e12}, {{6, 0, 0}, nullptr, &e23}},
         false},
        {"forced edge",
         {5, 0, 0},
         false,
         &e12,
         {{w1.Position(), &w1, &e01}, {{4, 0, 0}, nullptr, &e12}},
         false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so the check fails if FindPath leaves the
        // flag unset.
        bool wasCut = !c.wasCut;
        auto path = m.FindPath(&e01, c.to, &walker, c.cutLastNode, wasCut, c.forcedEdge);
        ExpectPath(path, c.expected, c.name);
        EXPECT_EQ(wasCut, c.wasCut) << c.name;
    }
}

TEST_F(PathGraphFindPath, StartsFromTheEndNearerToTheWalker) {
    // Standing near w1, the walk to w0's side goes back over e01 from w1.
    walker.GetTransform().SetPosition({1.8f, 0, 0});
    bool wasCut = false;
    // The start edge is given as e12, whose ends are 0.2 and 2.2 away from the walker, so the walk
    // begins at w1. The target projects to (0.5, 0) on e01.
    auto path = m.FindPath(&e12, {0.5f, 0.2f, 0}, &walker, false, wasCut);
    ExpectPath(path, {{w1.Position(), &w1, &e12}, {{0.5f, 0, 0}, nullptr, &e01}}, "back");
}

TEST_F(PathGraphFindPath, ClosedWaysGiveNoWalk) {
    bool wasCut = false;
    // The closed e23 is still taken as the edge that was tapped. The tap is not moved to the open
    // e12, which ends only 1 away from it.
    e23.ChangeActivation(false);
    EXPECT_TRUE(m.FindPath(&e01, {5, 0, 0}, &walker, false, wasCut).empty())
        << "a tap nearest to a closed edge";
    auto cut = m.FindPath(&e01, {4.8f, 0, 0}, &walker, true, wasCut);
    EXPECT_EQ(cut.size(), 2u) << "with cutLastNode the walk goes up to the closed edge";
    EXPECT_TRUE(wasCut);

    e23.ChangeActivation(true);
    e12.ChangeActivation(false);
    // The two overloads report failure differently: between waypoints an unreachable goal comes
    // back as a single node without an edge, while from an edge to a point the walk is empty.
    ExpectPath(m.FindPath(&w0, &w3, &walker), {{w3.Position(), &w3, nullptr}},
               "unreachable waypoint: the goal alone");
    EXPECT_TRUE(m.FindPath(&e01, {5, 0, 0}, &walker, false, wasCut).empty());
    // The earlier cut left the flag true, so this also shows that a failed search resets it.
    EXPECT_FALSE(wasCut);
    EXPECT_TRUE(m.FindPath(nullptr, {5, 0, 0}, &walker, false, wasCut).empty());
}

TEST_F(PathGraphFindPath, BetweenWaypoints) {
    // The starting waypoint is part of this kind of walk, with no edge. Each later node names the
    // edge walked to reach it, which is why e23 stands beside w2 on the way back from w3.
    ExpectPath(m.FindPath(&w2, &w2, &walker), {{w2.Position(), &w2, nullptr}}, "same point");
    ExpectPath(
        m.FindPath(&w3, &w1, &walker),
        {{w3.Position(), &w3, nullptr}, {w2.Position(), &w2, &e23}, {w1.Position(), &w1, &e12}},
        "reversed");
}

TEST(PathGraphFindPathRoutes, ShortestRouteAndTheUsableOfParallelEdges) {
    vg::World world;
    GraphBuilder g{world};
    Waypoint& a = g.Point("a", {0, 0, 0});
    Waypoint& b = g.Point("b", {4, 0, 0});
    Waypoint& up = g.Point("up", {2, 3, 0});
    // The ledge is 4 long and the way over `up` about 7.2, so the detour is taken only when both
    // ledges are barred.
    Edge& ledge = g.Join(a, b);  // short, but not with an item in hand
    Edge& ledgeTwin = g.Join(a, b);
    Edge& left = g.Join(a, up);
    Edge& right = g.Join(up, b);
    // Both twins are barred, or the search would simply use the other one.
    ledge.DisabledWithHeldItem = true;
    ledgeTwin.DisabledWithHeldItem = true;
    PathGraphTestWalker& walker = g.Walker({0, 0, 0});
    PathManager& m = g.Manager();

    ExpectPath(m.FindPath(&a, &b, &walker),
               {{a.Position(), &a, nullptr}, {b.Position(), &b, &ledge}}, "free hands: the ledge");
    walker.HoldingItem = true;
    ExpectPath(
        m.FindPath(&a, &b, &walker),
        {{a.Position(), &a, nullptr}, {up.Position(), &up, &left}, {b.Position(), &b, &right}},
        "carrying: the long way round");

    // Of two parallel edges the path names the one it was found over, not merely the first.
    ledgeTwin.DisabledWithHeldItem = false;
    ExpectPath(m.FindPath(&a, &b, &walker),
               {{a.Position(), &a, nullptr}, {b.Position(), &b, &ledgeTwin}}, "usable twin");
    // Swaps the reason: now `ledge` is inactive, while the twin is barred only to a walker with an
    // item, and his hands are free. Being active and being usable are separate checks.
    ledgeTwin.DisabledWithHeldItem = true;
    ledge.DisabledWithHeldItem = false;
    ledge.ChangeActivation(false);
    walker.HoldingItem = false;
    ExpectPath(m.FindPath(&a, &b, &walker),
               {{a.Position(), &a, nullptr}, {b.Position(), &b, &ledgeTwin}}, "active twin");
}

}  // namespace
}  // namespace veldgrim::test
