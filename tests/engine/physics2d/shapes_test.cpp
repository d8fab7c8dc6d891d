/*
 * Checks the geometry of box, circle and polygon colliders by probing points and bounds, without
 * running a physics step. Small helpers place an object and attach a collider to it; a table then
 * pairs such builders with points that must be inside or outside. Each point is asked of the
 * collider itself and of the world query, which have to agree. The later tests cover bounds,
 * changes made after the first query, and outlines that enclose no area.
 */
#include <cmath>
#include <functional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "physics_test_support.hpp"

using namespace vg;
using namespace vg::test;

namespace {

struct PointCheck {
    glm::vec2 point;
    bool inside;
};

// One table row. The builder runs inside the test's own world, so the row holds no collider, just
// the recipe for one.
struct ShapeCase {
    const char* name;
    std::function<Collider2D&(World&)> make;
    std::vector<PointCheck> probes;
};

// Sets local values, so with a parent the final placement also includes the parent's position,
// rotation and scale.
SceneObject& Placed(World& w, glm::vec3 position, float degrees = 0,
                    glm::vec3 scale = glm::vec3(1.0f), SceneObject* parent = nullptr) {
    SceneObject& o = w.CreateObject("Shape", parent);
    o.GetTransform().SetLocalPosition(position);
    o.GetTransform().SetLocalEulerAngles({0, 0, degrees});
    o.GetTransform().SetLocalScale(scale);
    return o;
}

// Returns the base type so that all builders fit one signature; a test that edits box fields has
// to cast back.
Collider2D& Box(SceneObject& o, glm::vec2 size, glm::vec2 offset = {0, 0}) {
    auto* c = o.AddComponent<BoxCollider2D>();
    c->Size = size;
    c->Offset = offset;
    return *c;
}

Collider2D& Circle(SceneObject& o, float radius, glm::vec2 offset = {0, 0}) {
    auto* c = o.AddComponent<CircleCollider2D>();
    c->Radius = radius;
    c->Offset = offset;
    return *c;
}

Collider2D& Polygon(SceneObject& o, std::vector<glm::vec2> points) {
    auto* c = o.AddComponent<PolygonCollider2D>();
    c->Points = std::move(points);
    return *c;
}

// Counter-clockwise L: a 2 by 2 square without its upper right unit square. The notch makes it
// concave.
const std::vector<glm::vec2> kLShape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

// Corners run counter-clockwise from (radius, 0). The first corner is not repeated at the end; the
// outline closes by itself.
std::vector<glm::vec2> RegularPolygon(int corners, float radius) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < corners; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(corners);
        points.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return points;
}

TEST(Physics2DShapes, OverlapPointFollowsShapeOffsetRotationAndScale) {
    const std::vector<ShapeCase> cases{
        {"box",
         [](World& w) -> Collider2D& {
             // Size is the full extent, so {2, 1} reaches 1 sideways and 0.5 up and down from the
             // centre.
             return Box(Placed(w, {0, 0, 0}), {2, 1});
         },
         {{{0.9f, 0.4f}, true}, {{1.1f, 0}, false}, {{0, 0.6f}, false}}},
        {"box rotated 90",
         [](World& w) -> Collider2D& {
             return Box(Placed(w, {0, 0, 0}, 90), {2, 1});
         },
         {{{0, 0.9f}, true}, {{0.9f, 0}, false}}},
        {"box rotated 45",
         [](World& w) -> Collider2D& {
             // (0.6, 0.6) lies about 0.85 along the turned long axis, within 1. (0.8, 0) lies
             // about 0.57 across it, beyond the half-height of 0.5.
             return Box(Placed(w, {0, 0, 0}, 45), {2, 1});
         },
         {{{0.6f, 0.6f}, true}, {{0.8f, 0}, false}}},
        {"box scaled unevenly",
         [](World& w) -> Collider2D& {
             return Box(Placed(w, {0, 0, 0}, 0, {3, 1, 1}), {1, 1});
         },
         {{{1.4f, 0}, true}, {{1.6f, 0}, false}, {{0, 0.6f}, false}}},
        {"offset turns with the object",
         [](World& w) -> Collider2D& {
             // The turn takes the offset (2, 0) to (0, 2), so the box is centred on (10, 2), not
             // (12, 0).
             return Box(Placed(w, {10, 0, 0}, 90), {1, 1}, {2, 0});
         },
         {{{10, 2}, true}, {{12, 0}, false}}},
        {"parent's rotation and scale",
         [](World& w) -> Collider2D& {
             // The child's (1, 0) is doubled and turned to (0, 2), which puts its centre at (5,
             // 7). The unit box doubles as well and covers x 4 to 6 and y 6 to 8.
             SceneObject& parent = Placed(w, {5, 5, 0}, 90, {2, 2, 1});
             return Box(Placed(w, {1, 0, 0}, 0, glm::vec3(1), &parent), {1, 1});
         },
         {{{5.9f, 7.9f}, true}, {{6.1f, 7}, false}, {{5, 5.9f}, false}}},
        {"circle keeps round under uneven scale",
         [](World& w) -> Collider2D& {
             // The larger axis scale sets the radius: 1 * 2 = 2 in both directions, so (0, 1.9) is
             // inside although y is scaled by 0.5.
             return Circle(Placed(w, {0, 0, 0}, 0, {2, 0.5f, 1}), 1);
         },
         {{{1.9f, 0}, true}, {{0, 1.9f}, true}, {{2.1f, 0}, false}}},
        {"circle offset is scaled",
         [](World& w) -> Collider2D& {
             // Offset and radius both double: the centre is at x = 2 with radius 1, covering x 1
             // to 3.
             return Circle(Placed(w, {0, 0, 0}, 0, {2, 2, 1}), 0.5f, {1, 0});
         },
         {{{2.9f, 0}, true}, {{0.9f, 0}, false}}},
        {"concave polygon",
         [](World& w) -> Collider2D& {
             // (1.5, 1.5) is in the notch; a convex hull of the points would wrongly contain it.
             return Polygon(Placed(w, {0, 0, 0}), kLShape);
         },
         {{{0.5f, 1.5f}, true}, {{1.5f, 0.5f}, true}, {{1.5f, 1.5f}, false}}},
        {"polygon mirrored by negative scale",
         [](World& w) -> Collider2D& {
             // Mirroring in x also reverses the winding of the outline, and the shape must still
             // have an inside.
             return Polygon(Placed(w, {0, 0, 0}, 0, {-1, 1, 1}), kLShape);
         },
         {{{-0.5f, 1.5f}, true}, {{-1.5f, 1.5f}, false}, {{0.5f, 0.5f}, false}}},
        {"clockwise polygon",
         [](World& w) -> Collider2D& {
             // Winding in the data is free: this triangle runs the other way round from the L and
             // must be solid too.
             return Polygon(Placed(w, {0, 0, 0}), {{0, 0}, {0, 1}, {1, 0}});
         },
         {{{0.2f, 0.2f}, true}, {{0.8f, 0.8f}, false}}},
        {"polygon with more corners than one convex piece holds",
         [](World& w) -> Collider2D& {
             // Probes near the rim as well as the centre show that the pieces together cover the
             // whole outline.
             return Polygon(Placed(w, {0, 0, 0}), RegularPolygon(12, 1));
         },
         {{{0, 0}, true}, {{0.9f, 0}, true}, {{0, -0.9f}, true}, {{1.05f, 0}, false}}},
        {"zero-sized box has no area",
         [](World& w) -> Collider2D& {
             return Box(Placed(w, {0, 0, 0}), {0, 1});
         },
         {{{0, 0}, false}}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world per row keeps the collider of one row from answering the world query of
        // another.
        World world;
        Collider2D& collider = c.make(world);
        for (const PointCheck& p : c.probes) {
            EXPECT_EQ(collider.OverlapPoint(p.point), p.inside)
                << "point (" << p.point.x << ", " << p.point.y << ")";
            Collider2D* found = PhysicsWorld2D::Of(world).OverlapPoint(p.point);
            EXPECT_EQ(found == &collider, p.inside)
                << "world query at (" << p.point.x << ", " << p.point.y << ")";
        }
    }
}

TEST(Physics2DShapes, BoundsEncloseTheShapeAsPlaced) {
    World world;
    // The quarter turn swaps the half extents to 0.5 by 1 around (3, 4).
    Collider2D& box = Box(Placed(world, {3, 4, 0}, 90), {2, 1});
    EXPECT_NEAR(box.Bounds().min.x, 2.5f, 1e-5f);
    EXPECT_NEAR(box.Bounds().min.y, 3.0f, 1e-5f);
    EXPECT_NEAR(box.Bounds().max.x, 3.5f, 1e-5f);
    EXPECT_NEAR(box.Bounds().max.y, 5.0f, 1e-5f);
    // The box around the L is (10, 0) to (12, 2). The notch does not shift its centre.
    Collider2D& poly = Polygon(Placed(world, {10, 0, 0}), kLShape);
    EXPECT_EQ(poly.Bounds().Center(), glm::vec2(11, 1));
}

TEST(Physics2DShapes, ShapesFollowMovesAndFieldChangesWithoutAFixedStep) {
    World world;
    SceneObject& o = Placed(world, {0, 0, 0});
    auto& box = static_cast<BoxCollider2D&>(Box(o, {1, 1}));
    auto& physics = PhysicsWorld2D::Of(world);
    // Querying before the first change matters: a shape has now been used, so the checks below
    // would catch one that went stale.
    ASSERT_EQ(physics.OverlapPoint({0, 0}), &box);

    o.GetTransform().SetLocalPosition({20, 0, 0});
    EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(physics.OverlapPoint({20, 0}), &box);

    // The width now spans x 15 to 25 around the object at 20, which brings in 24.
    box.Size = {10, 1};
    EXPECT_EQ(physics.OverlapPoint({24, 0}), &box);
    // Lifts the box to y 4.5 to 5.5. That also clears the area where the polygon is probed below.
    box.Offset = {0, 5};
    EXPECT_EQ(physics.OverlapPoint({24, 0}), nullptr);
    EXPECT_EQ(physics.OverlapPoint({24, 5}), &box);

    auto* poly = o.AddComponent<PolygonCollider2D>();
    EXPECT_EQ(physics.OverlapPoint({20.5f, 0.5f}), nullptr) << "no points yet";
    // Local point (0.7, 0.2) lies under the diagonal of this triangle, so filling in the points is
    // enough to give it a shape.
    poly->Points = {{0, 0}, {1, 0}, {1, 1}};
    EXPECT_EQ(physics.OverlapPoint({20.7f, 0.2f}), poly);
}

TEST(Physics2DShapes, CrossingOrTooShortOutlinesHaveNoAreaAndWarnOnce) {
    World world;
    log::Capture capture;
    SceneObject& o = Placed(world, {0, 0, 0});
    o.SetName("Bowtie");
    // The edges (0, 0)-(2, 2) and (2, 0)-(0, 2) cross at (1, 1). The probes sit in the right and
    // left lobes, which must both count as empty.
    Collider2D& bowtie = Polygon(o, {{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    EXPECT_FALSE(bowtie.OverlapPoint({1.8f, 1}));
    EXPECT_FALSE(bowtie.OverlapPoint({0.2f, 1}));
    // A move makes the placed shape out of date, yet the outline is the same and must not be
    // reported again.
    o.GetTransform().SetLocalPosition({1, 0, 0});
    EXPECT_FALSE(bowtie.OverlapPoint({1.2f, 1}));
    EXPECT_EQ(capture.Count("PolygonCollider2D on 'Bowtie'"), 1u) << "moving does not warn again";

    SceneObject& line = Placed(world, {0, 0, 0});
    line.SetName("Line");
    // Three points but two distinct ones: the path runs to (1, 1) and back, enclosing nothing.
    Polygon(line, {{0, 0}, {1, 1}, {0, 0}}).Bounds();  // built on first use
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "PolygonCollider2D on 'Line'"));
}

}  // namespace
