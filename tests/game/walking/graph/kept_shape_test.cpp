// The search keeps a graph's shape between searches: every change a later search must see,
// made after a first search has filled what is kept.
#include <functional>

#include <gtest/gtest.h>

#include "tests/game/walking/graph/graph_doubles.hpp"

namespace veldgrim::test {
namespace {

using glm::vec3;

// a to d over b (length 4.47) or over c (length 6), and a far point e joined to d only.
struct Diamond {
    // Members initialise in declaration order: the builder needs the world, the edges need their
    // waypoints, so keep this order.
    vg::World world;
    GraphBuilder g{world};
    Waypoint& a = g.Point("a", {0, 0, 0});
    Waypoint& b = g.Point("b", {2, 1, 0});
    Waypoint& c = g.Point("c", {2, -3, 0});
    Waypoint& d = g.Point("d", {4, 0, 0});
    Waypoint& e = g.Point("e", {4, 5, 0});
    Edge& ab = g.Join(a, b);
    Edge& bd = g.Join(b, d);
    Edge& ac = g.Join(a, c);
    Edge& cd = g.Join(c, d);
    Edge& de = g.Join(d, e);
    PathManager& m = g.Manager();

    // Names of the waypoints on the path in order, both ends included, so a whole route compares
    // as one list.
    std::vector<std::string> Route(Waypoint& from, Waypoint& to) {
        std::vector<std::string> names;
        // A node without a waypoint is listed as "?", which fails the comparison instead of
        // dereferencing null.
        for (const PathNode& node : m.FindPath(&from, &to, nullptr))
            names.push_back(node.WayPoint ? node.WayPoint->Name() : "?");
        return names;
    }
    void Destroy(vg::Component& component) {
        world.Destroy(component.Object());
        // A step of zero seconds runs a world update before the next search without advancing
        // time.
        world.Step(0.0f);
    }
};

using Names = std::vector<std::string>;

TEST(PathGraphKeptShape, LaterSearchesSeeEveryChange) {
    struct Case {
        const char* name;
        std::function<void(Diamond&)> change;
        Names route;
    };
    const std::vector<Case> cases = {
        {"nothing changed", [](Diamond&) {}, {"a", "b", "d"}},
        {"a waypoint moved",
         [](Diamond& g) {
             // With c on the straight line from a to d, the way over it is 2 + 2 = 4, now shorter
             // than 4.47 over b.
             g.c.GetTransform().SetPosition({2, 0, 0});
         },
         {"a", "c", "d"}},
        {"an edge closed", [](Diamond& g) { g.ab.IsActive = false; }, {"a", "c", "d"}},
        {"an edge destroyed", [](Diamond& g) { g.Destroy(g.bd); }, {"a", "c", "d"}},
        {"a waypoint destroyed", [](Diamond& g) { g.Destroy(g.b); }, {"a", "c", "d"}},
        {"an edge taken out of a waypoint's list",
         [](Diamond& g) { g.b.RemoveEdgeFromList(&g.bd); },
         {"a", "c", "d"}},
        {"an item edge spliced in",
         [](Diamond& g) {
             vg::SceneObject& item = g.world.CreateObject("item");
             item.AddComponent<PathGraphTestItemHolder>();
             // The plank's end lies 0.1 above d and is joined only to a, yet the expected route
             // names d and not "plank end".
             Waypoint& end = g.g.Point("plank end", {4, 0.1f, 0}, false, &item);
             Edge& plank = g.g.Join(g.a, end, &item);
             g.m.AddEdge(&plank);
         },
         {"a", "d"}},
    };
    for (const Case& test : cases) {
        // A fresh graph for each case, so changes don't add up.
        Diamond g;
        // This search must come before the change; otherwise nothing would be kept yet and the
        // case would prove nothing.
        ASSERT_EQ(g.Route(g.a, g.d), (Names{"a", "b", "d"})) << test.name;
        test.change(g);
        EXPECT_EQ(g.Route(g.a, g.d), test.route) << test.name;
        // Since e hangs on d alone, this also covers a different target after the change.
        EXPECT_EQ(g.Route(g.a, g.e).back(), "e") << test.name << ": the rest still reached";
    }
}

// Two graphs searched in turn each get their own shape.
TEST(PathGraphKeptShape, GraphsSearchedInTurnKeepTheirOwnRoutes) {
    Diamond first, second;
    // The graphs now differ only in where c stands, so the route tells which one's shape was used.
    second.c.GetTransform().SetPosition({2, 0, 0});
    // In the second round both graphs have already been searched, so each search follows one of
    // the other graph.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(first.Route(first.a, first.d), (Names{"a", "b", "d"}));
        EXPECT_EQ(second.Route(second.a, second.d), (Names{"a", "c", "d"}));
    }
}

}  // namespace
}  // namespace veldgrim::test
