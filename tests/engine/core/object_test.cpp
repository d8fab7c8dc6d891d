/*
 * Checks what the object hierarchy decides: which components and objects a lookup finds, where a
 * transform stands in the world, and what changes when an object moves to another parent. The
 * parameterised test reparents one child with its world pose kept, over a table of parent and
 * child poses, and compares the world matrix as well as the local scale and rotation it was split
 * into. The last test covers an event whose handlers change while it is being invoked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include <glm/gtc/epsilon.hpp>

#include "probe.hpp"

using namespace vg;
using namespace vg::test;

namespace {

// Compares each axis on its own with an absolute tolerance of 1e-4; it is not a distance between
// the points.
bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

TEST(EngineObjects, ComponentLookupsFollowHierarchyActivityAndDerivedTypes) {
    World world;
    SceneObject& root = world.CreateObject("root");
    SceneObject& mid = world.CreateObject("mid", &root);
    SceneObject& leaf = world.CreateObject("leaf", &mid);
    auto* early = leaf.AddComponent<EarlyProbe>();
    auto* quiet = root.AddComponent<Quiet>();
    EXPECT_EQ(leaf.GetComponent<Probe>(), early) << "derived types count";
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), early);
    EXPECT_EQ(leaf.GetComponentInParent<Quiet>(), quiet);
    // Leaf keeps its own active flag but is now inactive through mid. Lookups skip it unless they
    // are passed true, and a path that runs through mid finds nothing.
    mid.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(true), early);
    EXPECT_EQ(root.GetComponentsInChildren<Probe>(true).size(), 1u);
    EXPECT_EQ(world.FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Probe>(true), early);
    EXPECT_EQ(world.Find("root/mid/leaf"), nullptr);
    mid.SetActive(true);
    EXPECT_EQ(world.Find("root/mid/leaf"), &leaf);
    leaf.SetTag("Player");
    EXPECT_EQ(world.FindWithTag("Player"), &leaf);
    EXPECT_EQ(leaf.Path(), "root/mid/leaf");
    EXPECT_NE(leaf.AddComponent("Quiet"), nullptr);
    EXPECT_EQ(leaf.AddComponent("Nope"), nullptr);
    // A local type without a VG_COMPONENT entry, so the registry does not know it.
    struct Unregistered : Component {};
    EXPECT_EQ(leaf.AddComponent<Unregistered>(), nullptr)
        << "no pointer to a component that was never kept";
    EXPECT_EQ(leaf.GetComponent<Unregistered>(), nullptr);
}

TEST(EngineTransforms, WorldConversionsAndReparentingKeepWorldPose) {
    World world;
    SceneObject& parent = world.CreateObject("parent");
    SceneObject& child = world.CreateObject("child", &parent);
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 0, 90});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    child.GetTransform().SetLocalPosition({1, 0, 0});
    // Scale first, then rotation, then position: (1, 0, 0) becomes (2, 0, 0), a quarter turn about
    // z makes it (0, 2, 0), and the parent's position adds 10 in x.
    EXPECT_TRUE(Near(child.GetTransform().Position(), {10, 2, 0}));
    EXPECT_TRUE(Near(parent.GetTransform().InverseTransformPoint({10, 2, 0}), {1, 0, 0}));
    child.GetTransform().SetPosition({0, 0, 0});
    // This read comes before the parent moves, so a world position kept from here without being
    // refreshed would show up as the origin two lines on.
    EXPECT_TRUE(Near(child.GetTransform().Position(), {0, 0, 0}));
    parent.GetTransform().SetLocalPosition({20, 0, 0});  // moving the parent moves the cached child
    EXPECT_TRUE(Near(child.GetTransform().Position(), {10, 0, 0}));

    child.GetTransform().SetParent(nullptr, true);
    EXPECT_TRUE(Near(child.GetTransform().Position(), {10, 0, 0}));
    // The child's own scale was 1. Leaving the parent with the world pose kept moves the parent's
    // scale into the child's local scale.
    EXPECT_TRUE(Near(child.GetTransform().LossyScale(), {2, 2, 1}));
    EXPECT_EQ(parent.GetTransform().ChildCount(), 0u);
    // With false the local values stay and the world pose jumps: local (10, 0, 0) under this
    // parent now stands at (20, 20, 0) in the world.
    child.GetTransform().SetParent(&parent, false);
    EXPECT_TRUE(Near(child.GetTransform().LocalPosition(), {10, 0, 0}));
    parent.GetTransform().SetParent(&child);  // a cycle is refused
    EXPECT_EQ(parent.GetTransform().Parent(), nullptr);
}

// Reparenting with the world pose kept, as the game does it: the hero onto and off the edge he
// stands on, a carried item off a hero facing left, objects under turned or flipped parents. A
// mirror must stay a flip on the flipped axis, never become a half turn with negative scales
// (which turns upside down as soon as the facing or the rotation is set again).
struct ReparentCase {
    const char* name;
    glm::vec3 oldParentScale, oldParentDegrees;  // no old parent when the scale is zero
    glm::vec3 newParentScale, newParentDegrees;  // the root when the scale is zero
    // Local to the old parent, or to the world when there is none.
    glm::vec3 childScale, childDegrees;
    glm::vec3 localScale, localDegrees;  // expected under the new parent
};

void PrintTo(const ReparentCase& c, std::ostream* os) { *os << c.name; }

class ReparentKeepsOrientation : public ::testing::TestWithParam<ReparentCase> {};

TEST_P(ReparentKeepsOrientation, AFlipStaysAFlip) {
    const ReparentCase& c = GetParam();
    World world;
    auto makeParent = [&](const char* name, glm::vec3 scale, glm::vec3 degrees) -> SceneObject* {
        // A zero scale serves as the mark for "no parent", so no case can use it as a real scale.
        if (scale == glm::vec3(0.0f)) return nullptr;
        SceneObject& o = world.CreateObject(name);
        o.GetTransform().SetLocalPosition({3, 1, 0});
        o.GetTransform().SetLocalEulerAngles(degrees);
        o.GetTransform().SetLocalScale(scale);
        return &o;
    };
    SceneObject* oldParent = makeParent("old", c.oldParentScale, c.oldParentDegrees);
    SceneObject* newParent = makeParent("new", c.newParentScale, c.newParentDegrees);
    // A new parent away from the origin forces the local position to change too: the child at (1,
    // 2, 0) must become (3, 1.5, 0) under an unturned, unscaled one.
    if (newParent) newParent->GetTransform().SetLocalPosition({-2, 0.5f, 0});
    Transform& child = world.CreateObject("child", oldParent).GetTransform();
    child.SetLocalPosition({1, 2, 0});
    child.SetLocalEulerAngles(c.childDegrees);
    child.SetLocalScale(c.childScale);
    // Held by value, so reparenting cannot change the matrix the result is compared with.
    const glm::mat4 before = child.LocalToWorld();

    child.SetParent(newParent, true);
    // Columns 0 to 2 are the child's axes with their scale, column 3 is its position.
    for (int col = 0; col < 4; ++col)
        EXPECT_TRUE(Near(glm::vec3(child.LocalToWorld()[col]), glm::vec3(before[col])))
            << c.name << ": the world pose changed in column " << col;
    // Equal matrices are not enough, because one matrix can be split in several ways: a flip in x
    // alone equals a half turn about z combined with a flip in y. The scale and rotation are
    // therefore checked separately.
    EXPECT_TRUE(Near(child.LocalScale(), c.localScale))
        << c.name << ": scale " << child.LocalScale().x << " " << child.LocalScale().y << " "
        << child.LocalScale().z;
    const glm::quat expected(glm::radians(c.localDegrees));
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped. The dot is the cosine of half the angle between the two, so this tolerance lets
    // about 1.6 degrees pass.
    EXPECT_NEAR(std::abs(glm::dot(child.LocalRotation(), expected)), 1.0f, 1e-4f)
        << c.name << ": turned by " << child.LocalEulerAngles().x << " "
        << child.LocalEulerAngles().y << " " << child.LocalEulerAngles().z;
}

// kNone and kUpright hold the same zeros but are read differently: as a scale zero means no
// parent, as degrees it means no turn.
constexpr glm::vec3 kNone{0.0f}, kPlain{1.0f}, kUpright{0.0f}, kLeft{-1, 1, 1};
// Each case either attaches a root object or detaches a child; none has two parents. In the tilted
// case the old parent's (-2, 2, 1) times the child's 0.5 leaves a flip in x, and moving that flip
// behind the 30 degree turn reverses the turn, hence -30 with scale (-1, 1, 1). Under the parent
// turned by 90 degrees and scaled by 2, the child needs -90 degrees and half the scale to look the
// same.
INSTANTIATE_TEST_SUITE_P(
    EngineTransforms, ReparentKeepsOrientation,
    ::testing::Values(ReparentCase{"facing left onto an edge", kNone, kUpright, kPlain, kUpright,
                                   kLeft, kUpright, kLeft, kUpright},
                      ReparentCase{"facing left off an edge", kPlain, kUpright, kNone, kUpright,
                                   kLeft, kUpright, kLeft, kUpright},
                      ReparentCase{"item off a hero facing left", kLeft, kUpright, kNone, kUpright,
                                   kLeft, kUpright, kPlain, kUpright},
                      ReparentCase{"tilted item off a hero facing left",
                                   {-2, 2, 1},
                                   kUpright,
                                   kNone,
                                   kUpright,
                                   {0.5f, 0.5f, 1},
                                   {0, 0, 30},
                                   {-1, 1, 1},
                                   {0, 0, -30}},
                      ReparentCase{"plain child off a hero facing left", kLeft, kUpright, kNone,
                                   kUpright, kPlain, kUpright, kLeft, kUpright},
                      ReparentCase{"facing left under a turned parent",
                                   kNone,
                                   kUpright,
                                   {2, 2, 1},
                                   {0, 0, 90},
                                   kLeft,
                                   kUpright,
                                   {-0.5f, 0.5f, 1},
                                   {0, 0, -90}},
                      ReparentCase{"upside down keeps its y flip",
                                   kNone,
                                   kUpright,
                                   kPlain,
                                   kUpright,
                                   {1, -1, 1},
                                   kUpright,
                                   {1, -1, 1},
                                   kUpright},
                      ReparentCase{"two flips cancel", kNone, kUpright, kLeft, kUpright, kLeft,
                                   kUpright, kPlain, kUpright}),
    [](const auto& param) {
        // GoogleTest accepts only letters, digits and underscores here, so "two flips cancel"
        // becomes two_flips_cancel. Names must still differ from each other after that.
        std::string name = param.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(EngineObjects, ReparentingUnderAnInactiveParentDisables) {
    World world;
    SceneObject& sleeping = world.CreateObject("sleeping");
    sleeping.SetActive(false);
    SceneObject& o = world.CreateObject("o");
    o.AddComponent<Probe>()->Label = "r";
    ClearCalls();
    // The object's activity in the hierarchy changes with the parent, so OnDisable must be in the
    // log at once, with no frame stepped.
    o.GetTransform().SetParent(&sleeping);
    EXPECT_FALSE(o.ActiveInHierarchy());
    EXPECT_THAT(Calls(), ::testing::ElementsAre("r.OnDisable"));
}

TEST(EngineEvents, HandlersMayRemoveThemselvesWhileInvoked) {
    Event<int> e;
    std::vector<int> seen;
    // Declared ahead of both handlers because the first captures it by reference and needs the id
    // that only the second Add returns.
    Event<int>::Id second = 0;
    e.Add([&](int v) {
        seen.push_back(v);
        // Runs while the event is being invoked and removes the handler that is next in turn. That
        // one must be skipped in the same pass, or 10 would appear between 1 and 2. The second
        // Invoke removes the same id again, which must do no harm.
        e.Remove(second);
    });
    second = e.Add([&](int v) { seen.push_back(v * 10); });
    e.Invoke(1);
    e.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

}  // namespace
