// The closest-edge searches and the segment projection.
#include <gtest/gtest.h>

#include "tests/game/walking/graph/graph_doubles.hpp"

namespace veldgrim::test {
namespace {

using glm::vec3;

// Calls the static projection directly, so no world or graph is needed. Each axis is compared on
// its own within 1e-5, and the case name goes into any failure message.
TEST(PathGraphProjection, ClampsToTheSegment) {
    struct Case {
        const char* name;
        vec3 p1, p2, point, expected;
    };
    // Worked example, "diagonal": the point (2, 0) on the way from (0, 0) to (2, 2) gives 4 / 8 =
    // 0.5 of the segment, so (1, 1). In the last case both ends coincide and the squared length is
    // zero, so the result has to be the end itself and not a division by zero.
    const Case cases[] = {
        {"inside", {0, 0, 0}, {4, 0, 0}, {1, 3, 0}, {1, 0, 0}},
        {"before the start", {0, 0, 0}, {4, 0, 0}, {-2, 1, 0}, {0, 0, 0}},
        {"beyond the end", {0, 0, 0}, {4, 0, 0}, {9, -1, 0}, {4, 0, 0}},
        {"diagonal", {0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {1, 1, 0}},
        {"depth counts", {0, 0, 0}, {0, 0, 4}, {0, 1, 3}, {0, 0, 3}},
        {"degenerate segment", {1, 1, 0}, {1, 1, 0}, {5, 5, 0}, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        vec3 got = PathManager::PointOnSegment(c.p1, c.p2, c.point);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << c.name;
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << c.name;
        EXPECT_NEAR(got.z, c.expected.z, 1e-5f) << c.name;
    }
}

// Two parallel horizontal edges at y = 1 and y = -1, and a far one, listed "upper" first.
class PathGraphClosestEdge : public ::testing::Test {
  protected:
    // Members are initialised in declaration order: the builder needs the world, and the edges
    // need their points. The order of the joins also matters, as it decides which edge wins a tie.
    vg::World world;
    GraphBuilder g{world};
    Waypoint& a = g.Point("a", {0, 1, 0});
    Waypoint& b = g.Point("b", {4, 1, 0});
    Waypoint& c = g.Point("c", {0, -1, 0});
    Waypoint& d = g.Point("d", {4, -1, 0});
    Waypoint& e = g.Point("e", {0, 10, 0});
    Waypoint& f = g.Point("f", {4, 10, 0});
    Edge& upper = g.Join(a, b);
    Edge& lower = g.Join(c, d);
    Edge& far = g.Join(e, f);
    Edge& link = g.Join(b, d);  // upper and lower connected; far is on its own
};

// At (2, 0) `upper` and `lower` are both 1 away and `link` is 2 away. At (-5, 1) the projection
// stops at `a`, giving 5 for `upper` against about 5.39 for `lower`.
TEST_F(PathGraphClosestEdge, NearestOverAllEdgesWithFirstListedWinningTies) {
    PathManager& m = g.Manager();
    EXPECT_EQ(m.FindClosestEdge({2, 0, 0}, true, nullptr), &upper);  // tie: earlier in Edges
    EXPECT_EQ(m.FindClosestEdge({2, -0.5f, 0}, true, nullptr), &lower);
    EXPECT_EQ(m.FindClosestEdge({2, 8, 0}, true, nullptr), &far);
    EXPECT_EQ(m.FindClosestEdge({-5, 1, 0}, true, nullptr), &upper);  // clamped to a's end
}

// The probe (2, 0.9) is 0.1 from `upper`, 1.9 from `lower` and 2 from `link`, so `lower` shows up
// exactly when `upper` is ruled out. The bool argument limits the search to active edges.
TEST_F(PathGraphClosestEdge, InactiveAndUnusableEdgesAreSkipped) {
    PathManager& m = g.Manager();
    PathGraphTestWalker& walker = g.Walker({0, 0, 0});
    upper.ChangeActivation(false);
    EXPECT_EQ(m.FindClosestEdge({2, 0.9f, 0}, true, nullptr), &lower);
    EXPECT_EQ(m.FindClosestEdge({2, 0.9f, 0}, false, nullptr), &upper);

    // Each rule is undone before the next is set, so that one flag at a time explains the result.
    upper.ChangeActivation(true);
    upper.DisabledWithHeldItem = true;
    EXPECT_EQ(m.FindClosestEdge({2, 0.9f, 0}, true, &walker), &upper);
    walker.HoldingItem = true;
    EXPECT_EQ(m.FindClosestEdge({2, 0.9f, 0}, true, &walker), &lower);
    EXPECT_EQ(m.FindClosestEdge({2, 0.9f, 0}, true, nullptr), &upper) << "no walker, no item";

    upper.DisabledWithHeldItem = false;
    upper.OnlyUsableOnPathMoverDisabled = true;
    EXPECT_EQ(m.FindClosestEdge({2, 0.9f, 0}, true, &walker), &lower);
    // This rule works the other way round: the edge is open only while the walker's own movement
    // is switched off.
    walker.MovementEnabled = false;
    EXPECT_EQ(m.FindClosestEdge({2, 0.9f, 0}, true, &walker), &upper);
}

// `far` is 1 away from (2, 9) and `upper` is 8 away, yet a search from `upper` cannot reach `far`.
// A null start edge gives null.
TEST_F(PathGraphClosestEdge, OnGraphOnlyConsidersConnectedEdges) {
    PathManager& m = g.Manager();
    EXPECT_EQ(m.FindClosestEdgeOnGraph(&upper, {2, 9, 0}, false, nullptr), &upper);
    EXPECT_EQ(m.FindClosestEdgeOnGraph(&far, {2, -1, 0}, false, nullptr), &far);
    EXPECT_EQ(m.FindClosestEdgeOnGraph(nullptr, {2, -1, 0}, false, nullptr), nullptr);
}

TEST_F(PathGraphClosestEdge, OnGraphSpreadsThroughClosedEdges) {
    PathManager& m = g.Manager();
    link.ChangeActivation(false);
    upper.ChangeActivation(false);
    // The start edge is closed as well: it still serves as the place to search from, but cannot be
    // the answer.
    EXPECT_EQ(m.FindClosestEdgeOnGraph(&upper, {2, -1, 0}, true, nullptr), &lower);
    EXPECT_EQ(m.FindClosestEdgeOnGraph(&upper, {4.2f, 0, 0}, true, nullptr), &lower)
        << "the closed link is nearer but not a candidate";
    // `link` is 0.2 away here and `lower` about 1.02, so dropping the active-only filter changes
    // the answer.
    EXPECT_EQ(m.FindClosestEdgeOnGraph(&upper, {4.2f, 0, 0}, false, nullptr), &link);
}

TEST(PathGraphClosestEdgeOnGraph, TiesGoToTheEdgeMetFirstBreadthFirst) {
    // The far edge `late` is listed first in Edges, but is two steps from `start`; `early` is
    // one step away. Both lie at distance 1 from the probe.
    vg::World world;
    GraphBuilder g{world};
    Waypoint& p = g.Point("p", {0, 0, 0});
    Waypoint& q = g.Point("q", {2, 0, 0});
    Waypoint& r = g.Point("r", {2, 2, 0});
    Waypoint& s = g.Point("s", {4, 2, 0});
    Waypoint& u = g.Point("u", {4, 0, 0});
    Edge& late = g.Join(r, s);  // y = 2, x 2..4
    Edge& start = g.Join(p, q);
    Edge& early = g.Join(q, u);  // y = 0, x 2..4
    // Connects `late` to `start`. It also passes the probe at distance 1, at (2, 1), and is one
    // step from `start`, so the expected result relies on `early` being met before it.
    g.Join(q, r);
    PathManager& m = g.Manager();
    vec3 probe{3, 1, 0};
    EXPECT_EQ(m.FindClosestEdge(probe, true, nullptr), &late);
    EXPECT_EQ(m.FindClosestEdgeOnGraph(&start, probe, true, nullptr), &early);
}

TEST(PathGraphEmptyGraph, HasNoClosestEdgeAndNoPath) {
    vg::World world;
    GraphBuilder g{world};
    PathManager& m = g.Manager();
    EXPECT_EQ(m.FindClosestEdge({0, 0, 0}, false, nullptr), nullptr);
    // Starts as true so that the check below proves FindPath writes the flag even when there is
    // nothing to walk.
    bool wasCut = true;
    EXPECT_TRUE(m.FindPath(nullptr, {0, 0, 0}, nullptr, false, wasCut).empty());
    EXPECT_FALSE(wasCut);
}

}  // namespace
}  // namespace veldgrim::test
