/*
 * Exercises scene objects, transforms and events through small worlds that each test builds for
 * itself. Hierarchy and activity decide what the lookups return, and transforms are checked by
 * moving a parent and reading the child's world pose. Lifecycle effects are read from the shared
 * call list in the probe header, so a test clears that list just before the action it measures.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "probe.hpp"

using namespace vg;
using namespace vg::test;

namespace {

// Compares per component within 1e-4, since rotated and scaled positions carry float rounding that
// exact equality would reject.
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
    // Switching off the middle object hides the leaf too, although the leaf's own flag is
    // untouched; passing true makes a lookup include inactive objects.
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
    // No VG_COMPONENT registers this local type, so AddComponent has to return null and leave
    // nothing on the object.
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
    // Scale, then rotation, then translation: (1,0,0) becomes (2,0,0), turns 90 degrees to
    // (0,2,0), and moves to (10,2,0).
    EXPECT_TRUE(Near(child.GetTransform().Position(), {10, 2, 0}));
    EXPECT_TRUE(Near(parent.GetTransform().InverseTransformPoint({10, 2, 0}), {1, 0, 0}));
    child.GetTransform().SetPosition({0, 0, 0});
    EXPECT_TRUE(Near(child.GetTransform().Position(), {0, 0, 0}));
    // The child's local position is now (0,5,0), so scaling and turning give (-10,0,0), and the
    // parent's new x of 20 makes 10.
    parent.GetTransform().SetLocalPosition({20, 0, 0});  // moving the parent moves the cached child
    EXPECT_TRUE(Near(child.GetTransform().Position(), {10, 0, 0}));

    // True keeps the world pose, so the parent's scale of 2 moves into the child; false, below,
    // keeps the local values instead.
    child.GetTransform().SetParent(nullptr, true);
    EXPECT_TRUE(Near(child.GetTransform().Position(), {10, 0, 0}));
    EXPECT_TRUE(Near(child.GetTransform().LossyScale(), {2, 2, 1}));
    EXPECT_EQ(parent.GetTransform().ChildCount(), 0u);
    child.GetTransform().SetParent(&parent, false);
    EXPECT_TRUE(Near(child.GetTransform().LocalPosition(), {10, 0, 0}));
    parent.GetTransform().SetParent(&child);  // a cycle is refused
    EXPECT_EQ(parent.GetTransform().Parent(), nullptr);
}

TEST(EngineObjects, ReparentingUnderAnInactiveParentDisables) {
    World world;
    SceneObject& sleeping = world.CreateObject("sleeping");
    sleeping.SetActive(false);
    SceneObject& o = world.CreateObject("o");
    o.AddComponent<Probe>()->Label = "r";
    ClearCalls();
    o.GetTransform().SetParent(&sleeping);
    EXPECT_FALSE(o.ActiveInHierarchy());
    EXPECT_THAT(Calls(), ::testing::ElementsAre("r.OnDisable"));
}

TEST(EngineEvents, HandlersMayRemoveThemselvesWhileInvoked) {
    Event<int> e;
    std::vector<int> seen;
    Event<int>::Id second = 0;
    e.Add([&](int v) {
        seen.push_back(v);
        // Captured by reference because the id is assigned after this handler is added. Removal
        // takes effect within the running Invoke, so 10 is not recorded, and removing the same id
        // again on the second Invoke is harmless.
        e.Remove(second);
    });
    second = e.Add([&](int v) { seen.push_back(v * 10); });
    e.Invoke(1);
    e.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

}  // namespace
