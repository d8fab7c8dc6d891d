// The boy's cave played on the shipped scene: he walks from station to station when tapped, fetches
// the bone from the cave and hands it over at the tree, the thrown bone brings the birds' feather
// down, and with it he opens the black gate.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/camera/camera_forced_movement.hpp"
#include "game/camera/side_scroller_camera_behaviour.hpp"
#include "game/flow/finish_script.hpp"
#include "game/flow/scene_loader.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/scenes/characters/story_caption.hpp"
#include "game/scenes/child/black_gate.hpp"
#include "game/scenes/child/child_controller.hpp"
#include "game/scenes/child/child_go_script.hpp"
#include "game/walking/hero/player_character.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

using test::PuzzleWorld;

const std::vector<std::string> kSceneList = {"scenes/placeholder.json", "scenes/child_cave.json",
                                             "scenes/placeholder.json"};
constexpr const char* kBone = "ChildObjectToCarry";

// Where a player taps: the boy at his stations (his body, above his feet), the birds, the gate.
glm::vec2 BoyAt(float x) { return {x, -1.4f}; }
constexpr float kStart = -7.0f, kCaveMouth = 7.0f, kTree = -4.0f;
const glm::vec2 kBirds{-1.0f, 1.0f};
const glm::vec2 kGate{2.0f, 0.4f};

class ChildCaveTest : public ::testing::Test {
  protected:
    void SetUp() override { Start(); }
    void Start() {
        run.Load(test::GameScene("child_cave.json"), kSceneList, 1);
        run.Frames(2);
    }

    ChildController& Child() { return run.Get<ChildController>("Child"); }
    ChildGoScript& Body() { return run.Get<ChildGoScript>("ChildTorso"); }
    bool AreaOn() { return run.Get<vg::Collider2D>("Child").Enabled(); }
    Inventory& Items() { return run.Get<Inventory>("UI"); }
    CameraForcedMovement& Glide() { return run.Get<CameraForcedMovement>("Main Camera"); }
    std::string Caption() { return run.Get<StoryCaption>("UI/Story Caption/Label").Term; }
    float ChildX() { return run.Object("Child").GetTransform().Position().x; }
    bool Shown(const std::string& name) {
        vg::SceneObject* object = run.Find(name);
        auto* sprite = object ? object->GetComponent<vg::SpriteRenderer>() : nullptr;
        return object && object->ActiveInHierarchy() && sprite && sprite->Enabled();
    }
    bool MarkOver(float x) {
        vg::SceneObject& mark = run.Object("Next Station Mark");
        return mark.ActiveSelf() && std::abs(mark.GetTransform().Position().x - x) < 0.01f;
    }
    int BonesHeld() {
        int count = 0;
        for (const ItemInstance& item : Items().Items)
            count += item.Def.Name == kBone;
        return count;
    }

    bool WaitFor(const std::function<bool()>& done, float seconds) {
        return run.StepUntil(done, static_cast<int>(seconds * 60));
    }
    bool ArrivesAt(int station, float seconds = 20) {
        return WaitFor([&] { return Child().ChildGoToNumber == station && !Child().Walking(); },
                       seconds);
    }
    // The camera has settled and swiping is back.
    bool CameraSettled() {
        return WaitFor([&] { return !Glide().IsMoving() && !Glide().IsDelaying(); }, 10);
    }

    // Taps the boy at the start and at the cave mouth: he fetches the bone and waits by the tree.
    void SendForTheBone() {
        run.TapWorld(BoyAt(kStart));
        ASSERT_TRUE(ArrivesAt(1)) << "sent to the cave mouth";
        ASSERT_TRUE(CameraSettled());
        run.TapWorld(BoyAt(kCaveMouth));
        ASSERT_TRUE(WaitFor([&] { return Child().ReadyToGive; }, 40)) << "back at the tree";
        ASSERT_TRUE(CameraSettled());
    }
    void TakeTheBone() {
        run.TapWorld(BoyAt(kTree));
        ASSERT_TRUE(WaitFor([&] { return Items().InInventory(kBone); }, 10));
        run.Seconds(1.5f);  // the hand and the icon settle
    }
    void ThrowTheBone() {
        for (const ItemInstance& item : Items().Items)
            if (item.Def.Name == kBone) item.InvInput->SetSelect(true);
        run.Frames(2);
        run.TapWorld(kBirds);
    }

    PuzzleWorld run;
};

TEST_F(ChildCaveTest, ATapSendsHimToTheNextStationAndTheCaveSendsHimOnToTheTree) {
    EXPECT_TRUE(run.Get<vg::Animator>("ChildTorso").GetBool("NoPatBelly"));
    EXPECT_EQ(Caption(), "child.start");
    ASSERT_TRUE(AreaOn()) << "he can be tapped where he starts";
    EXPECT_TRUE(MarkOver(kCaveMouth)) << "the arrow shows where a tap sends him";

    run.TapWorld(BoyAt(kStart));
    ASSERT_TRUE(WaitFor([&] { return Child().ChildGoToNumber == 1; }, 10));
    EXPECT_FALSE(AreaOn()) << "his area is off the moment he is sent";
    run.Frames(1);
    EXPECT_FALSE(run.Object("Next Station Mark").ActiveSelf());
    // He waits out his delay before he walks.
    const float from = ChildX();
    run.Seconds(Child().GoDelay - 0.3f);
    EXPECT_FLOAT_EQ(ChildX(), from);
    ASSERT_TRUE(ArrivesAt(1));
    EXPECT_NEAR(ChildX(), kCaveMouth, 0.2f);
    EXPECT_TRUE(AreaOn()) << "the cave mouth turns his area on";
    EXPECT_FALSE(Child().ReadyToGive) << "the hero passed the perch, but the boy held nothing";
    EXPECT_EQ(Caption(), "child.cave");
    EXPECT_TRUE(MarkOver(12.5f)) << "next: into the cave";

    ASSERT_TRUE(CameraSettled());
    run.TapWorld(BoyAt(kCaveMouth));
    // Where he arrives in the cave he is sent on at once.
    ASSERT_TRUE(WaitFor([&] { return Child().washere; }, 15)) << "into the cave";
    EXPECT_NEAR(ChildX(), 12.5f, 0.2f);
    EXPECT_EQ(Child().ChildGoToNumber, ChildController::kStationAfterCave);
    EXPECT_FALSE(AreaOn());
    ASSERT_TRUE(WaitFor([&] { return Body().Carries(); }, 3)) << "he picks the bone up";
    EXPECT_FALSE(run.Object("Bone In Cave").ActiveSelf());
    EXPECT_TRUE(Shown("Carried Bone"));
    EXPECT_EQ(Caption(), "child.fetching");

    ASSERT_TRUE(ArrivesAt(3, 30)) << "on to the tree without another tap";
    EXPECT_NEAR(ChildX(), kTree, 0.2f);
    EXPECT_TRUE(Child().ReadyToGive);
    EXPECT_TRUE(AreaOn());
    EXPECT_TRUE(run.Get<ClickableItem>("Child").ForceLeftOrientation);
    EXPECT_TRUE(run.Get<ClickableItem>("Child").PickUp);
    EXPECT_EQ(Caption(), "child.ready");
    EXPECT_FALSE(run.Object("Next Station Mark").ActiveSelf()) << "a tap takes the bone now";
}

TEST_F(ChildCaveTest, TappingHimTwiceQuicklySendsHimOnlyToTheNextStation) {
    run.TapWorld(BoyAt(kStart));
    ASSERT_TRUE(WaitFor([&] { return Child().ChildGoToNumber == 1; }, 10));
    run.TapWorld(BoyAt(kStart));  // again, while he waits out his delay
    run.Frames(20);
    run.TapWorld({ChildX(), -1.4f});
    ASSERT_TRUE(ArrivesAt(1));
    run.Seconds(4);
    EXPECT_EQ(Child().ChildGoToNumber, 1);
    EXPECT_NEAR(ChildX(), kCaveMouth, 0.2f);
}

TEST_F(ChildCaveTest, AtTheTreeHeHandsTheBoneOverOnceAndLaterTapsSendHimOn) {
    SendForTheBone();
    TakeTheBone();
    EXPECT_EQ(BonesHeld(), 1);
    EXPECT_TRUE(Child().GaveTheBone);
    EXPECT_FALSE(Child().ReadyToGive);
    EXPECT_FALSE(Shown("Carried Bone")) << "out of his hands";
    EXPECT_FALSE(run.Object("ChildObjectToCarry").ActiveSelf()) << "in the hero's";
    EXPECT_FALSE(AreaOn()) << "he waits for the birds now";
    EXPECT_EQ(Caption(), "child.throw");

    // Back at the tree, he has nothing more to give.
    Child().ImmediateChildGo(3);
    run.Seconds(1);
    EXPECT_FALSE(Child().ReadyToGive);
    Child().Use();
    EXPECT_EQ(Child().ChildGoToNumber, 4) << "a later tap sends him on";
    run.Seconds(3);
    EXPECT_EQ(BonesHeld(), 1);
}

// The glide towards the cave starts once, its delay after the boy is sent, and gives swiping back
// when it has arrived.
TEST_F(ChildCaveTest, TheCameraFollowsHimOnceAfterItsDelay) {
    ASSERT_TRUE(Child().DelayCamGoTo);
    run.TapWorld(BoyAt(kStart));
    ASSERT_TRUE(WaitFor([&] { return Child().CameraCheckRequested(); }, 10));
    run.Seconds(Child().CamDelay - 0.2f);
    EXPECT_FALSE(Glide().IsMoving());
    ASSERT_TRUE(WaitFor([&] { return Glide().IsMoving(); }, 0.5f));
    EXPECT_EQ(Glide().LastTarget(), 1);
    EXPECT_FALSE(Child().CameraCheckRequested()) << "the delayed check runs once";
    ASSERT_TRUE(CameraSettled());
    EXPECT_NEAR(run.Object("Main Camera").GetTransform().Position().x, 6.0f, 0.1f);
    run.Frames(3);
    EXPECT_FALSE(Glide().IsMoving());
    EXPECT_TRUE(Glide().CameraBehaviour()->IsEnabled()) << "swiping is back";
}

TEST_F(ChildCaveTest, TheBirdsDropTheFeatherAndTheBoyOpensTheGateWithIt) {
    SendForTheBone();
    TakeTheBone();
    ThrowTheBone();
    ASSERT_TRUE(WaitFor([&] { return !Items().InInventory(kBone); }, 8)) << "thrown";
    run.Frames(1);
    EXPECT_EQ(Caption(), "child.feather") << "told what comes while the birds scatter";
    ASSERT_TRUE(WaitFor([&] { return run.Object("Feather On Ground").ActiveSelf(); }, 8))
        << "the throw scatters the birds";
    EXPECT_FALSE(run.Object("Feather On Wall").ActiveSelf());
    ASSERT_TRUE(WaitFor([&] { return Body().Carries(); }, 10)) << "he picks the feather up";
    EXPECT_FALSE(run.Object("Feather On Ground").ActiveSelf());
    EXPECT_TRUE(Shown("Carried Feather"));
    ASSERT_TRUE(ArrivesAt(5, 15)) << "and takes it to the gate";
    EXPECT_TRUE(run.Get<vg::Animator>("TheBlackGate").GetBool("ChildReady"));
    ASSERT_TRUE(WaitFor([&] { return run.Get<BlackGate>("TheBlackGate").IsOpen(); }, 3));
    EXPECT_TRUE(run.Get<vg::Collider2D>("TheBlackGate").Enabled());
    run.Frames(1);
    EXPECT_EQ(Caption(), "child.gate_open");
    EXPECT_FALSE(AreaOn());

    run.TapWorld(kGate);
    ASSERT_TRUE(WaitFor([&] { return run.Get<FinishScript>("TheBlackGate").Finished; }, 8));
}

// The perch readies him only when he stands still holding something; on his way his area stays
// off even though the perch switched it on.
TEST_F(ChildCaveTest, ThePerchReadiesHimOnlyWhenHeStandsHoldingSomething) {
    vg::SceneObject& child = run.Object("Child");
    child.SendMessage("SetReadyToGive", vg::Value(true));
    EXPECT_FALSE(Child().ReadyToGive) << "empty-handed";

    Body().PickObjectUp();
    Child().ChildGo(1);
    run.Get<vg::Collider2D>("Child").SetEnabled(true);
    child.SendMessage("SetReadyToGive", vg::Value(true));
    EXPECT_FALSE(Child().ReadyToGive) << "on his way";
    EXPECT_FALSE(AreaOn());

    ASSERT_TRUE(ArrivesAt(1));
    child.SendMessage("SetReadyToGive", vg::Value(true));
    EXPECT_TRUE(Child().ReadyToGive);
    ASSERT_TRUE(CameraSettled());
    run.TapWorld(BoyAt(kCaveMouth));
    ASSERT_TRUE(WaitFor([&] { return Items().InInventory(kBone); }, 15));
    EXPECT_EQ(Child().ChildGoToNumber, 1) << "handing over does not send him on";
}

// The birds ask him to pick the feather up and go on while he is still on his way to it: he picks
// it up where he stops, and only then goes on.
TEST_F(ChildCaveTest, APickUpAskedForOnTheWayHappensWhereHeStops) {
    SendForTheBone();
    TakeTheBone();
    run.Object("Feather On Ground").SetActive(true);
    run.Object("Child").SendMessage("GoToStation", vg::Value(4));
    ASSERT_TRUE(WaitFor([&] { return Child().Walking(); }, 1));
    run.Object("Child").SendMessage("PickUp");
    run.Object("Child").SendMessage("GoToStation", vg::Value(5));
    ASSERT_TRUE(WaitFor([&] { return Body().Carries(); }, 10));
    EXPECT_NEAR(ChildX(), -1.0f, 0.2f) << "picked up at the feather's station";
    EXPECT_FALSE(run.Object("Feather On Ground").ActiveSelf());
    ASSERT_TRUE(ArrivesAt(5, 15)) << "then on to the gate";
}

// The shut gate cannot be tapped through before the boy opens it.
TEST_F(ChildCaveTest, TheShutGateLeadsNowhere) {
    run.TapWorld(kGate);
    run.Seconds(6);
    EXPECT_FALSE(run.Get<FinishScript>("TheBlackGate").Finished);
    EXPECT_FALSE(run.Get<vg::Collider2D>("TheBlackGate").Enabled());
}

// Back in the cave a second time he is dusted off and no longer answers taps; the third dusting
// sends him on.
TEST_F(ChildCaveTest, TheSecondVisitToTheCaveDustsHimOff) {
    SendForTheBone();
    Child().ImmediateChildGo(2);
    ASSERT_TRUE(ArrivesAt(2, 30));
    EXPECT_TRUE(Child().UseMeNoMore);
    ASSERT_TRUE(WaitFor([&] { return Body().DustedNumber == 1; }, 3)) << "the dusting animation";
    run.Get<vg::Collider2D>("Child").SetEnabled(true);
    run.Frames(1);
    EXPECT_FALSE(AreaOn()) << "kept off while he is done";
    Body().DustOff();
    EXPECT_EQ(Child().ChildGoToNumber, 2);
    Body().DustOff();
    EXPECT_EQ(Child().ChildGoToNumber, ChildGoScript::kStationAfterDusting);
    ASSERT_TRUE(ArrivesAt(ChildGoScript::kStationAfterDusting, 40));
}

// A restart in the middle (the bone taken, the birds not yet hit) goes through the loader, which
// saves the scene as the one to continue; inventories are not kept, so the scene starts over: the
// bone lies in the cave again and the scene plays to its gate.
TEST_F(ChildCaveTest, ARestartMidStageStartsOverAndBlocksNothing) {
    SendForTheBone();
    TakeTheBone();
    SceneLoader::LoadLevel(1);
    ASSERT_TRUE(WaitFor([] { return !SceneLoader::Instance()->IsLoading(); }, 10));
    run.Frames(2);
    const std::optional<UserProgress> saved = test::SavedProgress(run.Prefs());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->LastVisitedScene, 1);

    EXPECT_FALSE(Items().InInventory(kBone));
    EXPECT_EQ(Child().ChildGoToNumber, 0);
    EXPECT_FALSE(Child().GaveTheBone);
    EXPECT_TRUE(run.Object("Bone In Cave").ActiveSelf());
    EXPECT_TRUE(AreaOn());

    SendForTheBone();
    TakeTheBone();
    ThrowTheBone();
    ASSERT_TRUE(WaitFor([&] { return run.Get<BlackGate>("TheBlackGate").IsOpen(); }, 30));
}

TEST_F(ChildCaveTest, TheLeavesOnTheWayToTheGateRustleUnderTheHerosFeet) {
    vg::SceneObject& rustle = run.Object("LeavesRustleSound");
    run.Frames(10);
    EXPECT_FALSE(rustle.ActiveSelf()) << "quiet while he stands off them";
    PlayerCharacter::Find(run.World())->GetTransform().SetPosition({2.9f, -2.2f, 0.0f});
    ASSERT_TRUE(WaitFor([&] { return rustle.ActiveSelf(); }, 1));
    EXPECT_TRUE(rustle.GetComponent<vg::AudioSource>()->IsPlaying());
}

}  // namespace
}  // namespace veldgrim
