// The walking rules on small authored scenes: ladders, one-way bridges, edges barred to a walker
// with an item, and item edges spliced into the graph.
#include <gtest/gtest.h>

#include "engine/core/scene_manager.hpp"
#include "tests/game/walking/graph/graph_doubles.hpp"

namespace veldgrim::test {
namespace {

class PathGraphSceneTest : public ::testing::Test {
  protected:
    vg::World world;
    PathManager* manager = nullptr;
    PathGraphTestWalker* walker = nullptr;

    // Replaces the current scene and looks up the manager and walker again, since those of an
    // earlier scene no longer apply. The single step gives the manager its chance to build the
    // graph before GraphBuilt is checked.
    void Load(const std::string& file) {
        ASSERT_TRUE(world.Scenes().LoadSceneFile(std::string(VELDGRIM_TEST_DIR) +
                                                 "/fixtures/walking/" + file));
        world.Step(1.0f / 60);
        manager = PathManager::Get();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(manager->GraphBuilt());
        walker = world.FindObjectOfType<PathGraphTestWalker>();
        ASSERT_NE(walker, nullptr);
    }
    // Looks up by object name, which need not match the EdgeName that Describe prints. Null if the
    // object or its edge component is missing.
    Edge* EdgeNamed(const std::string& name) {
        vg::SceneObject* o = world.Find(name);
        return o ? o->GetComponent<Edge>() : nullptr;
    }
    Waypoint* Point(const std::string& name) {
        vg::SceneObject* o = world.Find(name);
        return o ? o->GetComponent<Waypoint>() : nullptr;
    }
    // "waypoint/edge" per node, "-" for none.
    static std::vector<std::string> Describe(const std::vector<PathNode>& path) {
        // A spliced copy prints the same EdgeName as its template, so expected walks can name it
        // like an authored edge.
        std::vector<std::string> out;
        for (const PathNode& n : path)
            out.push_back((n.WayPoint ? n.WayPoint->Name() : "-") + "/" +
                          (n.Edge ? n.Edge->EdgeName : "-"));
        return out;
    }
    // Drops the wasCut flag and forces no edge; tests that care about either call FindPath
    // themselves.
    std::vector<std::string> Walk(Edge* from, glm::vec3 to, bool cut = false) {
        bool wasCut = false;
        return Describe(manager->FindPath(from, to, walker, cut, wasCut));
    }
    using Names = std::vector<std::string>;
};

TEST_F(PathGraphSceneTest, GraphIsCollectedInSceneOrder) {
    Load("ladder.json");
    ASSERT_EQ(manager->Edges.size(), 4u);
    EXPECT_EQ(manager->Edges[1]->EdgeName, "LadderLow");
    const char* order[] = {"G0", "G1", "L1", "L2", "T1"};
    ASSERT_EQ(manager->WayPoints.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(manager->WayPoints[static_cast<size_t>(i)]->Name(), order[i]);
        // A waypoint's Index must equal its place in WayPoints, because the searches use it to
        // address their cost and predecessor arrays.
        EXPECT_EQ(manager->WayPoints[static_cast<size_t>(i)]->Index, i);
    }
    // L1 is the rung between LadderLow and LadderHigh, so both list themselves with it.
    EXPECT_EQ(Point("L1")->Edges.size(), 2u);
    EXPECT_EQ(EdgeNamed("Roof")->GetTransform().Position(), glm::vec3(6, 6, 0))
        << "at its midpoint";
}

TEST_F(PathGraphSceneTest, LadderWalksEndWhereStoppingIsAllowed) {
    Load("ladder.json");
    Edge* ground = EdgeNamed("Ground");
    // The walk ends on the waypoint G1, not at a point part way up the ladder.
    EXPECT_EQ(Walk(ground, {4.5f, 1, 0}), (Names{"G1/Ground"})) << "the ladder's foot";
    // L2 comes twice: first as the end of LadderHigh, then as the final stop on Roof.
    EXPECT_EQ(Walk(ground, {4.5f, 2.5f, 0}),
              (Names{"G1/Ground", "L1/LadderLow", "L2/LadderHigh", "L2/Roof"}))
        << "past the rung where no one stops, onto the roof";

    // The walker now stands part way up LadderHigh. A tap below him leads down to G1 and one above
    // him leads up to L2, so the tap chooses the direction but not a stopping place on the ladder.
    walker->GetTransform().SetPosition({4, 4, 0});
    Edge* high = EdgeNamed("LadderHigh");
    EXPECT_EQ(Walk(high, {4.3f, 3.5f, 0}), (Names{"L1/LadderHigh", "G1/LadderLow"}))
        << "tapping on the own ladder climbs off it";
    EXPECT_EQ(Walk(high, {4.3f, 5.5f, 0}), (Names{"L2/LadderHigh"}));
    EXPECT_EQ(EdgeNamed("LadderLow")->P1toP2WalkAnimationBoolName, "Climb");
}

TEST_F(PathGraphSceneTest, OneWayBridgeCannotBeWalkedBack) {
    Load("one_way.json");
    Edge* bridge = EdgeNamed("Bridge");
    ASSERT_TRUE(bridge->DisableOnPass);
    // The last node has no waypoint, as the walk stops inside Far.
    EXPECT_EQ(Walk(EdgeNamed("Start"), {6, 0, 0}), (Names{"A/Start", "B/Bridge", "-/Far"}));

    // The walker entering the bridge closes it behind him.
    bridge->ChangeActivation(false);
    walker->GetTransform().SetPosition({7, 0, 0});
    EXPECT_TRUE(Walk(EdgeNamed("Far"), {-2, 0, 0}).empty());
    EXPECT_TRUE(Walk(EdgeNamed("Far"), {2, 0.5f, 0}).empty()) << "nearest to the closed bridge";
    // Far itself is still open, so walking along the own edge does not depend on the bridge.
    EXPECT_EQ(Walk(EdgeNamed("Far"), {5, 0, 0}), (Names{"-/Far"}));
}

TEST_F(PathGraphSceneTest, ItemInHandTakesTheLongWayRound) {
    Load("held_item.json");
    Edge* start = EdgeNamed("Start");
    EXPECT_EQ(Walk(start, {6, 0, 0}), (Names{"H0/Start", "H1/Ledge", "-/Goal"}));
    // Only this flag changes between the two walks; the scene and the target stay the same.
    walker->HoldingItem = true;
    EXPECT_EQ(Walk(start, {6, 0, 0}), (Names{"H0/Start", "U/UpLeft", "H1/UpRight", "-/Goal"}));
    // The held item matters when the tapped edge is picked as well, not just when the route is
    // searched: the barred Ledge is no candidate.
    EXPECT_EQ(manager->FindClosestEdge({1.5f, 0.2f, 0}, true, walker), EdgeNamed("UpLeft"));
}

TEST_F(PathGraphSceneTest, LiftOnlyForScriptedMoves) {
    Load("held_item.json");
    Edge* goal = EdgeNamed("Goal");
    walker->GetTransform().SetPosition({7, 0, 0});
    EXPECT_EQ(Walk(goal, {8.2f, 6, 0}), (Names{"-/Goal"})) << "the lift is no target by hand";
    // The tap is the same as above; only the walker's movement flag makes the lift a possible
    // target.
    walker->MovementEnabled = false;
    EXPECT_EQ(Walk(goal, {8.2f, 6, 0}), (Names{"H2/Goal", "-/Lift"}));
}

TEST_F(PathGraphSceneTest, ItemEdgesAreTemplatesUntilSpliced) {
    Load("double.json");
    EXPECT_EQ(manager->Edges.size(), 3u) << "the slot's edges are not in the graph";
    EXPECT_EQ(manager->WayPoints.size(), 4u);

    Edge* plank = EdgeNamed("Plank");
    // Adding a template puts a copy into the graph and returns it; the template stays outside.
    Edge* copy = manager->AddEdge(plank);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, plank);
    EXPECT_EQ(manager->AddEdge(copy), nullptr) << "already a graph edge";
    EXPECT_EQ(copy->Point1.Get(), Point("D1")) << "an end within 0.2 joins the graph point";
    ASSERT_EQ(manager->WayPoints.size(), 5u) << "a far end makes a new point";
    Waypoint* made = copy->Point2.Get();
    // The four existing points hold indices 0 to 3, so the added one gets 4.
    EXPECT_EQ(made->Index, 4);
    // The new point is separate from the template's own end, which stays with the template.
    EXPECT_NE(made, Point("PlankB"));
    EXPECT_EQ(made->GetTransform().Position(), glm::vec3(6, 3, 0));
    EXPECT_EQ(Walk(EdgeNamed("Start"), {5.9f, 3, 0}), (Names{"D0/Start", "D1/Path", "-/Plank"}));

    // Taking the copy out must also remove it from the points it joined, or D1 would keep a third
    // edge that is no longer in the graph.
    manager->RemoveEdge(copy);
    world.Step(1.0f / 60);
    EXPECT_EQ(manager->Edges.size(), 3u);
    EXPECT_EQ(manager->WayPoints.size(), 5u) << "added points stay";
    EXPECT_TRUE(Point("D1")->Edges.size() == 2u);
}

TEST_F(PathGraphSceneTest, ParallelCancellingEdgesCloseTheWay) {
    Load("double.json");
    Edge* log = EdgeNamed("Log");
    Edge* path = EdgeNamed("Path");
    EXPECT_EQ(Walk(EdgeNamed("Start"), {6, 0, 0}), (Names{"D0/Start", "D1/Path", "-/Beyond"}));

    // The template keeps its copy in HelperEdge, so that the copy can be found again for removal.
    // Log's ends meet the same two points as Path, and the pair cancels out: copy and Path both
    // become inactive, and DisabledOnDouble records the reason on Path and on the template.
    log->HelperEdge.Reset(manager->AddEdge(log));
    Edge* copy = log->HelperEdge.Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(manager->WayPoints.size(), 4u) << "both ends joined existing points";
    EXPECT_FALSE(copy->IsActive);
    EXPECT_FALSE(path->IsActive);
    EXPECT_TRUE(path->DisabledOnDouble);
    EXPECT_TRUE(log->DisabledOnDouble);
    EXPECT_TRUE(Walk(EdgeNamed("Start"), {6, 0, 0}).empty()) << "the log blocks the path";

    manager->RemoveEdge(log->HelperEdge.Get());
    log->HelperEdge.Reset();
    // With the parallel edge gone, its reason for closing is cleared and the path opens again.
    EXPECT_TRUE(path->IsActive);
    EXPECT_FALSE(path->DisabledOnDouble);
    EXPECT_EQ(Walk(EdgeNamed("Start"), {6, 0, 0}), (Names{"D0/Start", "D1/Path", "-/Beyond"}));

    // With an item resting on the path's own slot it stays closed.
    log->HelperEdge.Reset(manager->AddEdge(log));
    // Two independent reasons can close an edge. Removing the copy clears DisabledOnDouble, but
    // the edge may reopen only if DisabledOnHoldable is not set either.
    path->DisabledOnHoldable = true;
    manager->RemoveEdge(log->HelperEdge.Get());
    EXPECT_FALSE(path->IsActive);
    EXPECT_FALSE(path->DisabledOnDouble);
}

TEST_F(PathGraphSceneTest, RemovingATemplateTakesOutTheCopyWhereItLies) {
    Load("double.json");
    Edge* plank = EdgeNamed("Plank");
    Edge* copy = manager->AddEdge(plank);
    world.Step(1.0f / 60);  // the template follows its ends too
    // A reference that reads as empty once its object is gone, so the destruction can be checked
    // without touching a stale pointer.
    vg::Ref<Edge> copyRef(copy);
    manager->RemoveEdge(plank);
    // The copy leaves the graph at once, before the next step; the state of its object is checked
    // after that step.
    EXPECT_FALSE(manager->IsGraphEdge(copy));
    world.Step(1.0f / 60);
    EXPECT_FALSE(copyRef) << "its object is destroyed";
    EXPECT_TRUE(plank != nullptr && EdgeNamed("Plank") == plank) << "the template stays";
}

TEST_F(PathGraphSceneTest, WalkerStandingOnARemovedEdgeSurvivesIt) {
    Load("double.json");
    Edge* copy = manager->AddEdge(EdgeNamed("Plank"));
    // Makes the walker a child of the edge's object, as when he stands on it. RemoveEdge has to
    // detach him before that object goes, or he would go with it.
    walker->GetTransform().SetParent(&copy->Object(), true);
    // Taken after the reparenting, so the final check covers the removal alone: he must keep
    // exactly this place.
    glm::vec3 at = walker->GetTransform().Position();
    vg::Ref<PathGraphTestWalker> alive(walker);
    manager->RemoveEdge(copy);
    world.Step(1.0f / 60);
    ASSERT_TRUE(alive);
    EXPECT_EQ(walker->GetTransform().Parent(), nullptr);
    EXPECT_EQ(walker->GetTransform().Position(), at);
}

TEST_F(PathGraphSceneTest, ManagerIsFoundAgainAfterASceneLoad) {
    Load("ladder.json");
    PathManager* first = manager;
    EXPECT_EQ(PathManager::Get(), first);
    Load("one_way.json");
    // `first` is only compared here, never dereferenced, since the scene it came from has been
    // replaced.
    EXPECT_NE(manager, first);
    EXPECT_EQ(manager->Edges.size(), 3u);
}

}  // namespace
}  // namespace veldgrim::test
