// The configurable lever on the bakehouse: its handle first (then bare hands), each pull switching
// its ways and setting off what it moves once, its message once or every time, and the side the
// hero works it from swapped once per pull.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/scenes/props/general_lever_script.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/player_character.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {

// Counts the messages that reach its object.
class LeverMessageCounter : public vg::Component {
  public:
    int Calls = 0;
    void Ping() { ++Calls; }
};

// Registers the method under the text the lever is given as MessageToSend. The two strings must
// match, or the message finds nothing to call and the count stays 0.
VG_COMPONENT(LeverMessageCounter, vg::Component) { t.Method("Ping", &LeverMessageCounter::Ping); }

namespace {

class GeneralLeverTest : public ::testing::Test {
  protected:
    // Builds a lever by hand inside the bakehouse and wires up what it can drive: one way to open,
    // one to lock, an animated gate, a receiver for its message and two standing points. The tests
    // then call its event methods themselves, with no need to play the animation.
    void SetUp() override {
        run.Load(test::GameScene("fireplace.json"), {"scenes/fireplace.json"}, 0);
        run.Frames(2);
        vg::World& world = run.World();
        vg::SceneObject& object = world.CreateObject("Lever Post");
        object.AddComponent<vg::BoxCollider2D>()->IsTrigger = true;
        clickable = object.AddComponent<ClickableItem>();
        clickable->Combine = true;
        clickable->ForceLeftOrientation = true;
        lever = object.AddComponent<GeneralLeverScript>();
        checker = object.AddComponent<IsActiveChecker>();
        checker->StopsCheckAfterItemUsed = true;
        checker->RequiredItemName = GeneralLeverScript::kHandle;
        lever->EdgeToUnlock.Reset(&Bridge());
        lever->EdgeToLock.Reset(&run.Get<Edge>("edge.Back Room"));
        gate = world.CreateObject("Gate").AddComponent<vg::Animator>();
        gate->Controller = "Props/Gate";
        lever->ObjectToAnimate.Reset(gate);
        lever->TriggerToSet = "Open";
        vg::SceneObject& receiver = world.CreateObject("Receiver");
        counter = receiver.AddComponent<LeverMessageCounter>();
        lever->ObjectToSendMessageTo.Reset(&receiver);
        lever->MessageToSend = "Ping";
        lever->SwitchesGoTos = true;
        // The three points differ in x, 0 at the start, -1 left and 1 right, so the position of
        // MyGoTo alone tells which side was taken over.
        lever->MyGoTo.Reset(&Point("GoTo", 0));
        lever->GoToLeft.Reset(&Point("Left", -1));
        lever->GoToRight.Reset(&Point("Right", 1));
        ItemDefinition handle;
        handle.Name = GeneralLeverScript::kHandle;
        // The scene defines no handle for this lever, so one is added at run time. It borrows the
        // first definition's icon, which requires the scene to have at least one item defined.
        handle.Icon = Items().ItemDefinitions.front().Icon;
        Items().ItemDefinitions.push_back(handle);
        run.Frames(1);
    }
    Inventory& Items() { return run.Get<Inventory>("UI"); }
    vg::SceneObject& Point(const std::string& name, float x) {
        vg::SceneObject& point = run.World().CreateObject(name);
        point.GetTransform().SetPosition({x, 0, 0});
        return point;
    }
    Edge& Bridge() { return run.Get<Edge>("edge.Ladder Bridge"); }
    // Ends with the first Use, so each test starts with one pull already begun. Its assertion
    // would leave only this helper, which is why the callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void PutTheHandleOn() {
        Items().AddItem(GeneralLeverScript::kHandle);
        run.Seconds(2.5f);
        // Selects everything held, which is just the handle as long as a test adds nothing before
        // calling this.
        for (const ItemInstance& held : Items().Items)
            held.InvInput->SetSelect(true);
        run.Frames(2);
        ASSERT_TRUE(lever->IsActive());
        lever->Use();
        run.Seconds(2);
    }
    test::PuzzleWorld run;
    // Plain pointers into the world, which owns the components; they are valid only while run and
    // the objects live.
    ClickableItem* clickable = nullptr;
    GeneralLeverScript* lever = nullptr;
    IsActiveChecker* checker = nullptr;
    vg::Animator* gate = nullptr;
    LeverMessageCounter* counter = nullptr;
};

TEST_F(GeneralLeverTest, WantsItsHandleOnceThenBareHands) {
    EXPECT_FALSE(lever->IsActive()) << "no handle";
    vg::Animator& hero = *PlayerCharacter::Find(run.World())->Animator();
    ASSERT_NO_FATAL_FAILURE(PutTheHandleOn());
    EXPECT_FALSE(Items().InInventory(GeneralLeverScript::kHandle)) << "the handle went on";
    EXPECT_FALSE(clickable->Combine) << "no more an item's place";
    EXPECT_TRUE(checker->ItemUsed);
    EXPECT_TRUE(lever->IsActive()) << "pulled with bare hands from now on";
    lever->Use();
    // Read with no frame run after Use, while the trigger just set on the hero's animator is still
    // pending.
    EXPECT_TRUE(hero.GetBool(lever->AnimType));
}

TEST_F(GeneralLeverTest, EachPullSwitchesItsWaysAndWhatItMovesOnce) {
    ASSERT_NO_FATAL_FAILURE(PutTheHandleOn());
    // The handle is on and a Use has run, yet the way is still shut: Use starts the pull and
    // Switch does the switching.
    ASSERT_FALSE(Bridge().IsActive);
    lever->Switch();
    EXPECT_TRUE(Bridge().IsActive);
    EXPECT_FALSE(run.Get<Edge>("edge.Back Room").IsActive) << "its other way locked";
    EXPECT_TRUE(gate->GetBool("Open"));
    lever->Switch();
    EXPECT_TRUE(Bridge().IsActive) << "a second event of the same pull changes nothing";
    // A new Use arms the lever again. The bridge goes shut, open, open, shut over the three Switch
    // calls, since the middle one has no Use before it.
    lever->Use();
    lever->Switch();
    EXPECT_FALSE(Bridge().IsActive) << "the next pull switches it back";
}

TEST_F(GeneralLeverTest, SendsItsMessageOnceOrEveryTimeAndSwapsSidesOncePerPull) {
    ASSERT_NO_FATAL_FAILURE(PutTheHandleOn());
    // No Use lies between these calls. The plain event sends once for its two calls, the
    // alternative one sends both times, so the count goes 1 and then 1 + 2 = 3.
    lever->EventHappen();
    lever->EventHappen();
    EXPECT_EQ(counter->Calls, 1);
    lever->AlternativeEventHappen();
    lever->AlternativeEventHappen();
    EXPECT_EQ(counter->Calls, 3);

    lever->SideSwitch();
    EXPECT_TRUE(clickable->ForceRightOrientation);
    EXPECT_FALSE(clickable->ForceLeftOrientation);
    EXPECT_FLOAT_EQ(lever->MyGoTo->GetTransform().Position().x, -1.0f)
        << "facing right he stands on the left";
    lever->SideSwitch();
    EXPECT_TRUE(clickable->ForceRightOrientation) << "once per pull";
    // With a fresh pull the sides swap back, and the standing point moves from -1 to 1.
    lever->Use();
    lever->SideSwitch();
    EXPECT_TRUE(clickable->ForceLeftOrientation);
    EXPECT_FLOAT_EQ(lever->MyGoTo->GetTransform().Position().x, 1.0f);
}

}  // namespace
}  // namespace veldgrim
