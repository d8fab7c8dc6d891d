// Carried items on slots, driven through the hero: taps, walks and his pick-up and put-down
// animations in a stack fixture (ground slots GS1..GS3 with crates A, B, C, an empty ground slot
// "Free", a slot on top of every crate; GS3 is blocked; A's top edge lies across the scene's
// cancelling "Bridge").
#include <gtest/gtest.h>

#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"

#include "game/interaction/holdables/holdable_item.hpp"
#include "game/interaction/holdables/slot_for_held_item.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/graph/path_manager.hpp"
#include "tests/game/holdables/item_scene.hpp"

namespace veldgrim::test {

// Counts the moments its item reaches the hero's hand.
class HoldListener : public vg::Component {
  public:
    int held = 0;
    void OnHold() { ++held; }
};

namespace {

class HoldablesStack : public ::testing::Test {
  protected:
    ItemScene scene{"holdables/stack.json"};

    HoldableItem& Item(const std::string& name) { return scene.Get<HoldableItem>(name); }
    SlotForHeldItem& Slot(const std::string& name) { return scene.Get<SlotForHeldItem>(name); }
    Edge& Template(const std::string& name) { return scene.Get<Edge>(name); }
    vg::SceneObject* Carried() { return scene.Hero().HeldItem.Get(); }

    // The hero walks to the item and lifts it into his hands.
    void Lift(const std::string& item) {
        scene.TapAndSettle(item);
        ASSERT_EQ(Carried(), &scene.Object(item)) << "the hero did not lift " << item;
    }
    void PutOn(const std::string& slot) {
        scene.TapAndSettle(slot);
        ASSERT_EQ(Carried(), nullptr) << "the hero still carries his item after " << slot;
    }
};

TEST_F(HoldablesStack, ItemsStartOnTheirSlotsAndTheHeroCarriesOneToAFreeSlot) {
    EXPECT_EQ(Item("A").Slot.Get(), &Slot("GS1"));
    EXPECT_EQ(Slot("GS2").ItemOnSlot.Get(), &scene.Object("B"));

    // Empty hands: the free slot refuses, so the hero only walks over and shrugs.
    EXPECT_FALSE(Slot("Free").IsActive());
    scene.TapAndSettle("Free");
    EXPECT_EQ(Slot("Free").ItemOnSlot.Get(), nullptr);

    EXPECT_EQ(scene.Get<HoldListener>("B").held, 0);
    Lift("B");
    EXPECT_EQ(scene.Get<HoldListener>("B").held, 1) << "told once, when it reached the hand";
    EXPECT_EQ(Item("B").Slot.Get(), nullptr);
    EXPECT_EQ(Slot("GS2").ItemOnSlot.Get(), nullptr);
    EXPECT_TRUE(Slot("Free").IsActive());

    PutOn("Free");
    EXPECT_EQ(Item("B").Slot.Get(), &Slot("Free"));
    EXPECT_EQ(Slot("Free").ItemOnSlot.Get(), &scene.Object("B"));
    const glm::vec3 at = scene.Object("B").GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, scene.Object("Free").GetTransform().Position().x);
    // The item sits upright and faces right, whichever way the hero faced.
    EXPECT_GT(scene.Object("B").GetTransform().LocalScale().x, 0.0f);
    // Its approach marker goes one unit below the ground slot.
    EXPECT_FLOAT_EQ(Item("B").GoToObject->GetTransform().Position().y, -1.0f);
}

// Whether an object's up points up on screen, and its own scale is not upside down either (a
// later turn or rotation would show that).
::testing::AssertionResult Upright(const vg::SceneObject& o) {
    const vg::Transform& t = o.GetTransform();
    if (t.LocalToWorld()[1].y <= 0)
        return ::testing::AssertionFailure() << o.Name() << " shows upside down";
    if (t.LocalScale().y <= 0)
        return ::testing::AssertionFailure()
               << o.Name() << " has a y scale of " << t.LocalScale().y;
    return ::testing::AssertionSuccess();
}

TEST_F(HoldablesStack, ItemsCarriedAndSetDownAfterFacingLeftStayUpright) {
    vg::SceneObject& hero = scene.Object("Player");
    scene.TapAndSettle(glm::vec2(-7.9f, 0.0f));
    ASSERT_LT(hero.GetTransform().LocalScale().x, 0.0f) << "he faces left";
    EXPECT_TRUE(Upright(hero));
    Lift("B");
    EXPECT_TRUE(Upright(scene.Object("B")));
    scene.TapAndSettle(glm::vec2(-7.9f, 0.0f));
    ASSERT_LT(hero.GetTransform().LocalScale().x, 0.0f);
    EXPECT_TRUE(Upright(hero));
    EXPECT_TRUE(Upright(scene.Object("B"))) << "carried while he faces left";
    PutOn("Free");
    EXPECT_TRUE(Upright(scene.Object("B"))) << "set down";
    EXPECT_NEAR(scene.Object("B").GetTransform().LocalEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_TRUE(Upright(hero));
}

TEST_F(HoldablesStack, AnItemWithAnotherOnTopCannotBeLifted) {
    Lift("B");
    PutOn("A.Top");
    ASSERT_EQ(Slot("A.Top").ItemOnSlot.Get(), &scene.Object("B"));
    // The stacked item's approach marker follows the one of the item at the bottom.
    EXPECT_FLOAT_EQ(Item("B").GoToObject->GetTransform().Position().y,
                    Item("A").GoToObject->GetTransform().Position().y - 1.0f);

    EXPECT_FALSE(Item("A").IsActive());
    scene.TapAndSettle("A");
    EXPECT_EQ(Carried(), nullptr);
    EXPECT_EQ(Item("A").Slot.Get(), &Slot("GS1"));

    // Taking the top one first frees the one below.
    Lift("B");
    EXPECT_TRUE(Slot("A.Top").ItemOnSlot.Get() == nullptr);
    PutOn("GS2");
    EXPECT_TRUE(Item("A").IsActive());
}

TEST_F(HoldablesStack, SlotsRefuseWhatCannotGoThere) {
    struct Case {
        const char* carried;
        const char* slot;
        const char* why;
    };
    // B is carried first, then C (B goes back home to GS2 in between).
    const Case cases[] = {
        {"B", "B.Top", "its own slot, under a parent below the item"},
        {"B", "C.Top", "a stack on a blocked ground slot"},
        {"B", "GS1", "a slot that already holds an item"},
        {"C", "C.Top", "its own slot, whose parent is the item itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        if (Carried() != &scene.Object(c.carried)) {
            if (Carried()) PutOn("GS2");
            Lift(c.carried);
        }
        EXPECT_FALSE(Slot(c.slot).IsActive());
        scene.TapAndSettle(c.slot);
        EXPECT_EQ(Carried(), &scene.Object(c.carried));
    }
}

TEST_F(HoldablesStack, AStackOnAnOpenGroundSlotTakesMore) {
    Lift("B");
    Slot("GS3").BlockedGroundSlot = false;
    EXPECT_TRUE(Slot("C.Top").IsActive());
    PutOn("C.Top");
    EXPECT_EQ(Item("B").Slot.Get(), &Slot("C.Top"));
}

TEST_F(HoldablesStack, HeightLimitAboveTheGroundIsExclusive) {
    struct Case {
        float maxDist;
        float height;
        bool accepted;
    };
    const Case cases[] = {{3.0f, 3.0f, false}, {3.0f, 2.9f, true}, {-1.0f, 9.0f, true}};
    Lift("B");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "limit " << c.maxDist << " at " << c.height);
        Slot("A.Top").MaxDistToGround = c.maxDist;
        scene.Object("A.Top").GetTransform().SetLocalPosition({0, c.height, 0});
        EXPECT_EQ(Slot("A.Top").IsActive(), c.accepted);
    }
}

TEST_F(HoldablesStack, LiftingReopensTheWayUnderTheItemButNotACancelledOne) {
    PathManager& graph = *PathManager::Get();
    Edge* side = Template("A.Side").HelperEdge.Get();
    Edge* top = Template("A.TopEdge").HelperEdge.Get();
    ASSERT_NE(side, nullptr);
    ASSERT_NE(top, nullptr);
    // A's top lies across the bridge: the two cancel each other from the start.
    EXPECT_FALSE(top->IsActive);
    EXPECT_FALSE(Template("Bridge").IsActive);
    EXPECT_TRUE(side->IsActive);

    Lift("B");
    EXPECT_EQ(Template("B.TopEdge").HelperEdge.Get(), nullptr);
    const size_t edgesWithoutB = graph.Edges.size();
    PutOn("A.Top");
    Edge* bTop = Template("B.TopEdge").HelperEdge.Get();
    ASSERT_NE(bTop, nullptr);
    EXPECT_TRUE(graph.IsGraphEdge(bTop));
    EXPECT_EQ(graph.Edges.size(), edgesWithoutB + 1);
    EXPECT_FALSE(side->IsActive);
    EXPECT_TRUE(side->DisabledOnHoldable);

    Lift("B");
    EXPECT_EQ(Template("B.TopEdge").HelperEdge.Get(), nullptr);
    EXPECT_EQ(graph.Edges.size(), edgesWithoutB);
    EXPECT_TRUE(side->IsActive);
    EXPECT_FALSE(side->DisabledOnHoldable);
    EXPECT_FALSE(top->IsActive);
    EXPECT_FALSE(Template("Bridge").IsActive);
}

TEST_F(HoldablesStack, ItemSetDownTwiceKeepsOneGraphCopyOfEachEdge) {
    PathManager& graph = *PathManager::Get();
    const size_t before = graph.Edges.size();
    Slot("GS1").AttachItem(scene.Object("A"));
    scene.Frames(1);
    EXPECT_EQ(graph.Edges.size(), before);
    EXPECT_TRUE(graph.IsGraphEdge(Template("A.Side").HelperEdge.Get()));
}

TEST_F(HoldablesStack, AStackThatRestsOnItselfHasNoGround) {
    // Broken data: A lies on C's top and C on A's.
    Item("A").Slot.Reset(&Slot("C.Top"));
    Item("C").Slot.Reset(&Slot("A.Top"));
    EXPECT_EQ(Slot("A.Top").FindGround().slot, nullptr);
    EXPECT_EQ(Slot("C.Top").FindGround().slot, nullptr);
}

TEST_F(HoldablesStack, ASlotCanBringItsOwnWayAndOpenAnAreaOnceItHoldsAnItem) {
    PathManager& graph = *PathManager::Get();
    Edge* walk = Template("Plank.Walk").HelperEdge.Get();
    ASSERT_NE(walk, nullptr) << "spliced in when the scene starts";
    EXPECT_TRUE(graph.IsGraphEdge(walk));
    EXPECT_TRUE(walk->IsActive);
    EXPECT_FALSE(scene.Get<vg::Collider2D>("Door").Enabled());

    Slot("GS3").TakeItem();
    Item("C").Slot.Reset();
    Slot("Plank").AttachItem(scene.Object("C"));
    scene.Frames(1);
    EXPECT_FALSE(walk->IsActive) << "the item on the plank closes its way";
    EXPECT_TRUE(scene.Get<vg::Collider2D>("Door").Enabled());
    Slot("Plank").TakeItem();
    EXPECT_TRUE(walk->IsActive);
}

}  // namespace
}  // namespace veldgrim::test

using veldgrim::test::HoldListener;
VG_COMPONENT(HoldListener, vg::Component) { t.Method("OnHold", &HoldListener::OnHold); }
