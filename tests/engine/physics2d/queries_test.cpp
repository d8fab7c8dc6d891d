/*
 * Checks the physics world's direct questions: which colliders lie under a point and which a ray
 * meets. Each test builds a few objects in a fresh World and queries it, usually without stepping,
 * so changes to layers, transforms and shapes have to show at once. Results are turned into object
 * names to compare order as well as membership: points list by depth and then age, rays by
 * distance. Layer masks narrow both kinds of query.
 */
#include <functional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/physics2d/layer_mask.hpp"
#include "physics_test_support.hpp"

using namespace vg;
using namespace vg::test;
using ::testing::ElementsAre;

namespace {

// Asks for the base type, so it works for a collider of whatever shape.
Collider2D* ColliderOf(SceneObject& o) { return o.GetComponent<Collider2D>(); }

std::vector<std::string> Names(const std::vector<Collider2D*>& hits) {
    std::vector<std::string> out;
    for (Collider2D* c : hits)
        out.push_back(c->Object().Name());
    return out;
}

TEST(Physics2DQueries, LayerMasksPickCollidersByTheirObjectsLayer) {
    World world;
    // All three boxes cover the same spot at the same depth, so only the mask decides who is
    // found, and age decides the order.
    SceneObject& a = AddBoxObject(world, "A", {0, 0}, {1, 1});
    SceneObject& b = AddBoxObject(world, "B", {0, 0}, {1, 1});
    SceneObject& c = AddBoxObject(world, "C", {0, 0}, {1, 1});
    b.SetLayer(world.LayerIndex("Clickable"));
    c.SetLayer(world.LayerIndex("Ignore Raycast"));
    auto& physics = PhysicsWorld2D::Of(world);

    EXPECT_THAT(Names(physics.OverlapPointAll({0, 0})), ElementsAre("A", "B"))
        << "the default mask leaves out Ignore Raycast";
    EXPECT_THAT(Names(physics.OverlapPointAll({0, 0}, LayerMask::GetMask({"Clickable"}))),
                ElementsAre("B"));
    EXPECT_THAT(
        Names(physics.OverlapPointAll({0, 0}, LayerMask::GetMask({"Default", "Ignore Raycast"}))),
        ElementsAre("A", "C"));
    EXPECT_THAT(Names(physics.OverlapPointAll({0, 0}, LayerMask::kEverything)),
                ElementsAre("A", "B", "C"));

    // A moves to B's layer after several queries have run, so a layer remembered from an earlier
    // query would fail here.
    a.SetLayer(world.LayerIndex("Clickable"));
    EXPECT_THAT(Names(physics.OverlapPointAll({0, 0}, LayerMask::GetMask({"Clickable"}))),
                ElementsAre("A", "B"))
        << "a layer change counts at once";
}

TEST(Physics2DQueries, UnknownLayerNameAddsNoBitAndWarns) {
    World world;
    log::Capture capture;
    // The misspelt name is deliberate. It adds nothing to the mask, leaving just the bit of UI.
    EXPECT_EQ(LayerMask::GetMask({"UI", "Clikable"}), 1u << world.LayerIndex("UI"));
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "unknown layer 'Clikable'"));
    EXPECT_EQ(world.LayerName(6), "") << "asking for a mask creates no layer";
}

TEST(Physics2DQueries, OverlapPointAllListsNearerFirstThenOlderFirst) {
    World world;
    auto at = [&](const char* name, float z) {
        SceneObject& o = AddBoxObject(world, name, {0, 0}, {2, 2});
        // Replaces the whole position, with x and y still 0, so that the boxes differ in depth
        // alone; a smaller z is nearer.
        o.GetTransform().SetLocalPosition({0, 0, z});
    };
    // Created out of depth order, so creation order alone can't give the expected list. The two at
    // z = 1 tie and come out oldest first.
    at("Back1", 1);
    at("Front", -1);
    at("Back2", 1);
    at("Middle", 0);
    auto& physics = PhysicsWorld2D::Of(world);
    EXPECT_THAT(Names(physics.OverlapPointAll({0.5f, 0.5f})),
                ElementsAre("Front", "Middle", "Back1", "Back2"));
    EXPECT_EQ(physics.OverlapPoint({0.5f, 0.5f})->Object().Name(), "Front");
    EXPECT_EQ(physics.OverlapPoint({5, 5}), nullptr);
}

TEST(Physics2DQueries, DisabledInactiveAndDestroyedCollidersAreNotFound) {
    World world;
    SceneObject& a = AddBoxObject(world, "A", {0, 0}, {1, 1});
    SceneObject& b = AddBoxObject(world, "B", {0, 0}, {1, 1});
    SceneObject& c = AddBoxObject(world, "C", {0, 0}, {1, 1});
    auto& physics = PhysicsWorld2D::Of(world);
    // Three ways for a collider to drop out. The first two can be undone and are undone below; the
    // destroyed one stays gone. The mask of all layers rules out that a filter hides them.
    ColliderOf(a)->SetEnabled(false);
    b.SetActive(false);
    world.Destroy(c);
    world.Step(0.005f);
    EXPECT_TRUE(physics.OverlapPointAll({0, 0}, LayerMask::kEverything).empty());
    EXPECT_EQ(physics.ColliderCount(), 0u);

    ColliderOf(a)->SetEnabled(true);
    b.SetActive(true);
    EXPECT_THAT(Names(physics.OverlapPointAll({0, 0})), ElementsAre("A", "B"));
}

TEST(Physics2DQueries, InstantiatedCopiesAreCollidersOfTheirOwn) {
    World world;
    SceneObject& original = AddBoxObject(world, "Crate", {0, 0}, {1, 1}, true);
    // Set before copying, so the copy has to take it over: moved to x = 10, its collider is found
    // at (10, 2).
    original.GetComponent<BoxCollider2D>()->Offset = {0, 2};
    SceneObject& copy = world.Instantiate(original);
    copy.GetTransform().SetLocalPosition({10, 0, 0});
    auto& physics = PhysicsWorld2D::Of(world);
    EXPECT_EQ(physics.OverlapPoint({0, 2}), original.GetComponent<Collider2D>());
    Collider2D* copied = physics.OverlapPoint({10, 2});
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(&copied->Object(), &copy);
    EXPECT_TRUE(copied->IsTrigger);
    // The copy counts as younger than its original, so in a tie of depth it is listed after it.
    EXPECT_GT(copied->CreationIndex(), original.GetComponent<Collider2D>()->CreationIndex());
}

// Queries between which nothing moved skip re-reading the transforms: every way a shape can
// change in between must still be seen by the next query.
TEST(Physics2DQueries, EachQuerySeesWhatChangedSinceTheLastOne) {
    struct Change {
        const char* what;
        std::function<void(SceneObject& box, SceneObject& parent)> apply;
        glm::vec2 nowAt;
        // False for a change after which the box still covers the origin, where the check for an
        // empty spot would be wrong.
        bool leavesTheOrigin = true;
    };
    // Each entry changes the box one way and says where it must be found next. A width of 20 spans
    // x from -10 to 10, so it covers (8, 0) and still the origin.
    const Change changes[] = {
        {"its own position",
         [](SceneObject& b, SceneObject&) {
             b.GetTransform().SetLocalPosition({6, 0, 0});
         },
         {6, 0}},
        {"its parent's position",
         [](SceneObject&, SceneObject& p) {
             p.GetTransform().SetLocalPosition({0, 6, 0});
         },
         {0, 6}},
        {"its size",
         [](SceneObject& b, SceneObject&) {
             b.GetComponent<BoxCollider2D>()->Size = {20, 1};
         },
         {8, 0},
         false},
        {"its offset",
         [](SceneObject& b, SceneObject&) {
             b.GetComponent<BoxCollider2D>()->Offset = {-7, 0};
         },
         {-7, 0}},
        {"its shape asked for first",
         [](SceneObject& b, SceneObject&) {
             b.GetComponent<BoxCollider2D>()->Offset = {0, -7};
             // Asking for the shape here may bring the collider itself up to date; the next query
             // must notice the change all the same.
             b.GetComponent<BoxCollider2D>()->Shape();
         },
         {0, -7}},
        {"moved while disabled",
         [](SceneObject& b, SceneObject&) {
             auto* c = b.GetComponent<BoxCollider2D>();
             c->SetEnabled(false);
             b.GetTransform().SetLocalPosition({-6, 0, 0});
             // A query runs while the collider is off and already moved, so enabling it again must
             // bring in the new position and not the one last seen.
             PhysicsWorld2D::Of(b.GetWorld()).OverlapPoint({0, 0});
             c->SetEnabled(true);
         },
         {-6, 0}},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        World world;
        SceneObject& parent = world.CreateObject("Parent");
        SceneObject& box = AddBoxObject(world, "Box", {0, 0}, {1, 1});
        // The parent stands at the origin, so the box stays put now and follows when the parent is
        // moved later.
        box.GetTransform().SetParent(&parent);
        auto& physics = PhysicsWorld2D::Of(world);
        ASSERT_EQ(physics.OverlapPoint({0, 0}), ColliderOf(box));
        // The repeat puts the world in the state where nothing needs re-reading. Without it, the
        // change could be picked up by a first reading and prove nothing.
        ASSERT_EQ(physics.OverlapPoint({0, 0}), ColliderOf(box)) << "a query with nothing moved";
        c.apply(box, parent);
        EXPECT_EQ(physics.OverlapPoint(c.nowAt), ColliderOf(box));
        if (c.leavesTheOrigin) EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
    }
}

// When hits is false, hitDistance and normal are not looked at; the zeros in those cases are
// fillers.
struct RayCase {
    const char* name;
    glm::vec2 origin, direction;
    float distance;
    bool hits;
    float hitDistance;
    glm::vec2 normal;
};

TEST(Physics2DQueries, RaycastMeetsTheNearestSurfaceWithinTheDistance) {
    World world;
    // The box reaches from x = 4 to 6, so a ray from the origin meets it at 4.
    AddBoxObject(world, "Box", {5, 0}, {2, 2});
    SceneObject& round = world.CreateObject("Circle");
    round.GetTransform().SetLocalPosition({0, 5, 0});
    round.AddComponent<CircleCollider2D>()->Radius = 1;
    SceneObject& turned = AddBoxObject(world, "Turned", {0, -10}, {4, 1});
    turned.GetTransform().SetLocalEulerAngles({0, 0, 90});  // now 1 wide, 4 tall
    SceneObject& ell = world.CreateObject("Ell");
    ell.GetTransform().SetLocalPosition({-20, 0, 0});
    // An L shape in local points. The ray at x = -18.5 runs at local x = 1.5, where the outline is
    // only 1 high, so from y = 3 it travels 2.
    ell.AddComponent<PolygonCollider2D>()->Points = {{0, 0}, {2, 0}, {2, 1},
                                                     {1, 1}, {1, 2}, {0, 2}};
    // A ray that starts inside reports distance 0 and a normal against its direction, or a zero
    // normal if it has no direction. The ray pointing away stops at x = -15, short of the L shape,
    // whose right edge is at -18.
    const std::vector<RayCase> cases{
        {"box face", {0, 0}, {1, 0}, 100, true, 4, {-1, 0}},
        {"direction length does not matter", {0, 0}, {7, 0}, 100, true, 4, {-1, 0}},
        {"just short", {0, 0}, {1, 0}, 3.9f, false, 0, {0, 0}},
        {"just long enough", {0, 0}, {1, 0}, 4.1f, true, 4, {-1, 0}},
        {"unlimited", {0, 0}, {1, 0}, std::numeric_limits<float>::infinity(), true, 4, {-1, 0}},
        {"circle", {0, 0}, {0, 1}, 100, true, 4, {0, -1}},
        {"rotated box", {0, 0}, {0, -1}, 100, true, 8, {0, 1}},
        {"into the notch of a concave outline", {-18.5f, 3}, {0, -1}, 100, true, 2, {0, 1}},
        {"starting inside", {5.5f, 0.5f}, {1, 0}, 100, true, 0, {-1, 0}},
        {"zero length inside", {5.5f, 0.5f}, {1, 0}, 0, true, 0, {-1, 0}},
        {"zero direction inside", {5.5f, 0.5f}, {0, 0}, 10, true, 0, {0, 0}},
        {"zero length outside", {3, 0}, {1, 0}, 0, false, 0, {0, 0}},
        {"pointing away", {0, 0}, {-1, 0}, 15, false, 0, {0, 0}},
    };
    auto& physics = PhysicsWorld2D::Of(world);
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit2D hit = physics.Raycast(c.origin, c.direction, c.distance);
        // Fatal, since the details of a hit mean nothing when hit and miss are mixed up; it ends
        // the whole loop.
        ASSERT_EQ(static_cast<bool>(hit), c.hits);
        if (!c.hits) continue;
        EXPECT_NEAR(hit.distance, c.hitDistance, 1e-4f);
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f);
        // Normalizing a zero vector would divide by zero, so that case keeps a zero direction and
        // expects the hit at the origin of the ray.
        const glm::vec2 unit =
            glm::length(c.direction) > 0 ? glm::normalize(c.direction) : glm::vec2(0);
        // Uses the expected hit distance and not the ray's length, which may be infinite.
        const glm::vec2 expected = c.origin + unit * c.hitDistance;
        EXPECT_NEAR(hit.point.x, expected.x, 1e-4f);
        EXPECT_NEAR(hit.point.y, expected.y, 1e-4f);
    }
}

TEST(Physics2DQueries, RaycastAllListsHitsByDistanceWithinTheMask) {
    World world;
    // Far is created before Near so that creation order can't pass for distance order. Each box is
    // 1 wide, so its near face lies half a unit before its centre: 2.5, 5.5 and 8.5. Aside spans y
    // from 2.5 to 3.5 and is missed.
    AddBoxObject(world, "Far", {9, 0}, {1, 1});
    AddBoxObject(world, "Near", {3, 0}, {1, 1});
    SceneObject& hidden = AddBoxObject(world, "Hidden", {6, 0}, {1, 1});
    hidden.SetLayer(world.LayerIndex("Water"));
    AddBoxObject(world, "Aside", {6, 3}, {1, 1});
    auto& physics = PhysicsWorld2D::Of(world);

    std::vector<std::string> names;
    std::vector<float> distances;
    for (const RaycastHit2D& h : physics.RaycastAll({0, 0}, {1, 0}, 20)) {
        names.push_back(h.collider->Object().Name());
        distances.push_back(h.distance);
    }
    EXPECT_THAT(names, ElementsAre("Near", "Hidden", "Far"));
    EXPECT_THAT(distances,
                ElementsAre(::testing::FloatNear(2.5f, 1e-4f), ::testing::FloatNear(5.5f, 1e-4f),
                            ::testing::FloatNear(8.5f, 1e-4f)));
    const uint32_t noWater = LayerMask::kEverything & ~LayerMask::GetMask({"Water"});
    // From x = 10 going left, Far comes first and Near second, with Hidden masked out. The size
    // check is fatal because the next line reads the second hit.
    ASSERT_EQ(physics.RaycastAll({10, 0}, {-1, 0}, 20, noWater).size(), 2u);
    EXPECT_EQ(physics.RaycastAll({10, 0}, {-1, 0}, 20, noWater)[1].collider->Object().Name(),
              "Near");
    // With only Water in the mask the ray passes through Far, so a nearer collider outside the
    // mask does not block it.
    EXPECT_EQ(physics.Raycast({10, 0}, {-1, 0}, 20, LayerMask::GetMask({"Water"}))
                  .collider->Object()
                  .Name(),
              "Hidden");
}

}  // namespace
