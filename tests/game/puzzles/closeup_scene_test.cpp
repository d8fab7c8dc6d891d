/*
 * Plays the ways a close-up view opens and closes over the main scene: a camera switch, a hotspot
 * that toggles, a view that slides in, a lid with a delay, a zone the hero enters and a lock's
 * exit. Tests call the components directly or tap the world, then play frames and look at cameras,
 * colliders and the hero's input. Opening takes something away from the main scene, and closing
 * has to give back the right part of it, so most checks come in such pairs.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/polygon_collider2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/puzzles/mini_scene_controller.hpp"
#include "game/puzzles/mini_scene_lid.hpp"
#include "game/puzzles/miniscene_starter.hpp"
#include "game/ui/ui_controller.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

using test::PuzzleWorld;

// The framework builds a new fixture object for each test, so the world in run is loaded afresh.
// The one frame in SetUp lets the scene's components start before a test touches them.
class CloseUpSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load(test::PuzzleFixture("closeups.json"));
        run.Frames(1);
    }
    PathMover& Hero() { return run.Get<PathMover>("Player"); }
    MiniSceneController& Close() { return run.Get<MiniSceneController>("MiniScene"); }
    MinisceneStarter& Chest() { return run.Get<MinisceneStarter>("Chest Hotspot"); }
    // Needs an active object with a box collider, as Find passes over inactive ones. The hotspots
    // also carry a polygon collider, which this does not read.
    bool Enabled(const std::string& object) {
        return run.World().Find(object)->GetComponent<vg::BoxCollider2D>()->Enabled();
    }
    vg::Camera* UICamera() { return run.Get<vg::Canvas>("UI").WorldCamera.Get(); }

    PuzzleWorld run;
};

TEST_F(CloseUpSceneTest, CameraCloseUpSwitchesTheViewAndFreezesTheWalkersItFound) {
    // Counters rather than flags, so that an event sent twice would be caught.
    int started = 0, ended = 0;
    Close().OnSceneStart.Add([&] { ++started; });
    Close().OnSceneEnd.Add([&] { ++ended; });
    vg::SceneObject& closeCamera = run.Object("Close Camera");  // found while the scene runs

    Close().StartScene();
    run.Frames(1);
    EXPECT_TRUE(Close().Enabled());
    EXPECT_TRUE(Close().miniscene);
    // The close camera has to become the main one as well as the interface's, otherwise the view
    // and the interface would be drawn through different cameras.
    EXPECT_EQ(&vg::Camera::Main(run.World())->Object(), &closeCamera);
    EXPECT_EQ(run.World().Find("Main Camera"), nullptr);  // deactivated
    EXPECT_EQ(UICamera(), closeCamera.GetComponent<vg::Camera>());
    for (const char* walker : {"Player", "Walker", "Tired Walker"})
        EXPECT_FALSE(run.Get<PathMover>(walker).Enabled()) << walker;
    EXPECT_EQ(Close().MoverCount(), 3u);  // not the one on the inactive object
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(run.Get<UIController>("UI").IsHighlightButtonHidden);

    // A walker woken during the close-up was not frozen by it and is not thawed by it.
    vg::SceneObject* sleeper = &run.Object("Sleeping Walker");
    sleeper->SetActive(true);

    Close().EndScene();
    run.Frames(1);
    vg::Camera* main = vg::Camera::Main(run.World());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->Object().Name(), "Main Camera");
    EXPECT_FALSE(closeCamera.ActiveSelf());
    // The camera loses its tag as well as being switched off, so the main camera found above is
    // the scene's own again.
    EXPECT_EQ(closeCamera.Tag(), "Untagged");
    EXPECT_EQ(UICamera(), main);
    EXPECT_TRUE(Hero().Enabled());
    EXPECT_TRUE(run.Get<PathMover>("Tired Walker").Enabled());  // disabled before, but found
    EXPECT_FALSE(sleeper->GetComponent<PathMover>()->Enabled());
    // The auto-disabler listens to the end, which comes after the walkers are given back.
    EXPECT_FALSE(run.Get<PathMover>("Walker").Enabled());
    EXPECT_FALSE(Close().Enabled());
    EXPECT_FALSE(Close().miniscene);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(run.Get<UIController>("UI").IsHighlightButtonHidden);
}

TEST_F(CloseUpSceneTest, EndSceneWithoutAnOpenedCloseUpKeepsACamera) {
    // Ending a close-up that was never started must not switch off the one camera in use or leave
    // the hero frozen.
    Close().EndScene();
    run.Frames(1);
    vg::Camera* main = vg::Camera::Main(run.World());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->Object().Name(), "Main Camera");
    EXPECT_TRUE(Hero().Enabled());
    EXPECT_FALSE(Close().Enabled());
}

TEST_F(CloseUpSceneTest, HotspotTogglesTheCloseUpAndTheHerosItemOnlyInput) {
    MinisceneStarter& chest = Chest();
    auto& clickable = run.Get<ClickableItem>("Chest Hotspot");
    auto& area = run.Get<vg::PolygonCollider2D>("Chest Hotspot");

    chest.Use();
    run.Frames(1);
    EXPECT_TRUE(chest.IsActivated);
    EXPECT_TRUE(run.Object("Chest View").ActiveSelf());
    EXPECT_TRUE(clickable.SkipGoTo);
    EXPECT_TRUE(clickable.UseWhenInputDisabled);
    // The two colliders change places: open, the polygon takes the taps and the box is off;
    // closed, it is the other way round.
    EXPECT_TRUE(area.Enabled());
    EXPECT_FALSE(Enabled("Chest Hotspot"));
    EXPECT_TRUE(Hero().DisableInputWithItemUsage);

    // Waits past the 0.2 s cooldown, or the second use would be refused and the view would stay
    // open.
    run.Seconds(0.3f);
    chest.Use();
    run.Frames(1);
    EXPECT_FALSE(chest.IsActivated);
    EXPECT_FALSE(run.Object("Chest View").ActiveSelf());
    EXPECT_FALSE(clickable.SkipGoTo);
    EXPECT_FALSE(clickable.UseWhenInputDisabled);
    EXPECT_FALSE(area.Enabled());
    EXPECT_TRUE(Enabled("Chest Hotspot"));
    EXPECT_FALSE(Hero().DisableInputWithItemUsage);
}

TEST_F(CloseUpSceneTest, SecondUseWithinTheCooldownDoesNothing) {
    struct Case {
        float wait;
        bool open;
    };
    // 0.2 s of cooldown: at 0.1 s the toggle is refused, at 0.25 s it goes through.
    for (const Case& c : {Case{0.0f, true}, Case{0.1f, true}, Case{0.25f, false}}) {
        SCOPED_TRACE("second use after " + std::to_string(c.wait) + " s");
        // A new world for each wait, so that no row inherits the cooldown or the open view of the
        // one before.
        PuzzleWorld fresh;
        fresh.Load(test::PuzzleFixture("closeups.json"));
        fresh.Frames(1);
        auto& chest = fresh.Get<MinisceneStarter>("Chest Hotspot");
        chest.Use();
        fresh.Seconds(c.wait);
        chest.Use();
        EXPECT_EQ(chest.IsActivated, c.open);
    }
}

TEST_F(CloseUpSceneTest, OneTapOnTheOpenCloseUpClosesItOnce) {
    Chest().Use();
    run.Seconds(0.5f);
    ASSERT_TRUE(Chest().IsActivated);
    // The tap reaches Use through the clickable (SkipGoTo) and through the pointer release.
    run.TapWorld({-2.0f, 0.0f});
    run.Frames(2);
    EXPECT_FALSE(Chest().IsActivated);
    // Nor does the hero's walk that the same tap may start open it again on arrival.
    run.Seconds(2.0f);
    EXPECT_FALSE(Chest().IsActivated);
    EXPECT_FALSE(run.Object("Chest View").ActiveSelf());
    EXPECT_FALSE(Hero().DisableInputWithItemUsage);
}

TEST_F(CloseUpSceneTest, OnEndLeavesTheHotspotClosedForGood) {
    for (bool onEnd : {false, true}) {
        SCOPED_TRACE(onEnd ? "OnEnd" : "without OnEnd");
        PuzzleWorld fresh;
        fresh.Load(test::PuzzleFixture("closeups.json"));
        fresh.Frames(1);
        auto& chest = fresh.Get<MinisceneStarter>("Chest Hotspot");
        chest.Use();
        fresh.Seconds(0.3f);
        // Set between opening and closing, because it is the closing that reads it. With it the
        // view still closes, but the box collider stays off, so the hotspot cannot be tapped
        // again.
        chest.OnEnd = onEnd;
        chest.Use();
        fresh.Frames(1);
        EXPECT_FALSE(chest.IsActivated);
        EXPECT_EQ(fresh.Get<vg::BoxCollider2D>("Chest Hotspot").Enabled(), !onEnd);
    }
}

TEST_F(CloseUpSceneTest, WithoutDisablesInputTheHeroKeepsHisInput) {
    // With the flag off the view still opens, but the hero's input is left alone and the clickable
    // needs no exception for disabled input.
    Chest().DisablesInput = false;
    Chest().Use();
    run.Frames(1);
    EXPECT_TRUE(Chest().IsActivated);
    EXPECT_FALSE(Hero().DisableInputWithItemUsage);
    EXPECT_FALSE(run.Get<ClickableItem>("Chest Hotspot").UseWhenInputDisabled);
}

TEST_F(CloseUpSceneTest, SlideModeMovesTheCloseUpAndRestoresItsPuzzlesOneFrameLater) {
    auto& slider = run.Get<MinisceneStarter>("Slide Hotspot");
    auto& lamp = run.Get<ClickableItem>("Lamp");
    // A copy of the position, not a link to it, so it still holds the starting point after the
    // view has moved.
    const glm::vec3 start = run.Object("Slide View").GetTransform().Position();

    slider.Use();
    EXPECT_TRUE(slider.IsActivated);
    // Opening shifts the view 100 units to the left: from x 100 it would land on 0. Closing brings
    // it back to the start, and no frame is needed for either move.
    EXPECT_FLOAT_EQ(run.Object("Slide View").GetTransform().Position().x, start.x - 100.0f);
    EXPECT_FLOAT_EQ(run.Object("Slide View").GetTransform().Position().y, start.y);
    EXPECT_FALSE(lamp.IsActive);
    EXPECT_FALSE(lamp.HighlightCursor);
    EXPECT_TRUE(Hero().DisableInputWithItemUsage);
    EXPECT_FALSE(Enabled("Slide Hotspot"));

    // No cooldown in slide mode: closing at once works.
    slider.Use();
    EXPECT_FALSE(slider.IsActivated);
    EXPECT_FLOAT_EQ(run.Object("Slide View").GetTransform().Position().x, start.x);
    EXPECT_TRUE(Enabled("Slide Hotspot"));
    EXPECT_FALSE(lamp.IsActive);  // still off when closed
    // The puzzles inside and the hero's input come back on the frame after the closing, so the use
    // that closes the view cannot also reach the lamp.
    run.Frames(1);
    EXPECT_TRUE(lamp.IsActive);
    EXPECT_FALSE(Hero().DisableInputWithItemUsage);
    EXPECT_TRUE(lamp.HighlightCursor);
}

TEST_F(CloseUpSceneTest, ScaleHotspotTakesTapsOnlyWithAScaleItemInHand) {
    Inventory& inventory = run.Get<Inventory>("UI");
    inventory.AddItem("Bowl");
    inventory.AddItem("Knife");
    // The added items get their icons before the loop selects through them.
    run.Frames(2);
    struct Case {
        const char* selected;
        bool clickable;
    };
    // An empty name matches no held item, so the first row tests an empty hand.
    for (const Case& c : {Case{"", false}, Case{"Knife", false}, Case{"Bowl", true}}) {
        SCOPED_TRACE(std::string("selected: ") + c.selected);
        // The selection outlives a row, so it is cleared first; otherwise the knife would still be
        // selected in the bowl's row.
        inventory.UnselectInventory();
        for (const ItemInstance& item : inventory.Items)
            if (item.Def.Name == c.selected) item.InvInput->SetSelect(true);
        // The hotspot follows the selection from frame to frame, not at the moment of selecting.
        run.Frames(1);
        EXPECT_EQ(Enabled("Scale Hotspot"), c.clickable);
    }
    // Open, the rule rests: the opening switched the hotspot off and nothing turns it back on.
    auto& scale = run.Get<MinisceneStarter>("Scale Hotspot");
    // The bowl is still selected from the last row, so the rule would turn the collider on if it
    // still ran while the view is open.
    scale.Use();
    run.Frames(2);
    EXPECT_FALSE(Enabled("Scale Hotspot"));
}

TEST_F(CloseUpSceneTest, LidSwitchesAfterItsDelayAndIconsSwitchBack) {
    auto& lid = run.Get<MiniSceneLidScript>("Lid");
    lid.Use();
    EXPECT_TRUE(Hero().DisableInput);
    EXPECT_FALSE(Hero().Enabled());
    // The delay is 1.4 s: at 1.3 s the base scene still shows, and at 1.5 s the lid's view has
    // replaced it. The hero is held from the first moment, not from the switch.
    run.Seconds(1.3f);
    EXPECT_TRUE(lid.BaseSceneShown());
    run.Seconds(0.2f);
    EXPECT_FALSE(lid.BaseSceneShown());
    EXPECT_FALSE(run.Object("Main Camera").ActiveSelf());
    EXPECT_TRUE(run.Object("Lid Camera").ActiveSelf());
    EXPECT_TRUE(Hero().DisableInput);

    struct Case {
        const char* icon;
        int framesToSwitch;  // frames from the press to the view switching back
        bool sound;
    };
    // The object icon waits the lid's 1.4 s (just past 84 frames); any other icon the next frame.
    for (const Case& c : {Case{"Good Icon", 1, true}, Case{"Object Icon", 85, false}}) {
        SCOPED_TRACE(c.icon);
        // The first row finds the lid's view already open. The next one starts from the base scene
        // that the first went back to, so the lid is switched again.
        if (lid.BaseSceneShown()) {
            lid.Switch();
            run.Frames(1);
        }
        // Silences anything left from earlier, so that a playing sound can come from this press
        // alone.
        run.Get<vg::AudioSource>("MechanismSound").Stop();
        run.Get<MiniscenePanelController>(c.icon).OnPointerDown();
        const int frames = run.FramesUntil([&] { return lid.BaseSceneShown(); });
        // One frame either way is allowed: 84 to 86 for the object icon, since 1.4 s at 60 frames
        // a second is 84.
        EXPECT_NEAR(frames, c.framesToSwitch, 1);
        EXPECT_TRUE(run.Object("Main Camera").ActiveSelf());
        EXPECT_EQ(run.Get<vg::AudioSource>("MechanismSound").IsPlaying(), c.sound);
        // The hero is looked at 0.6 s after the view is back, which leaves room for his input to
        // return later than the picture.
        run.Seconds(0.6f);
        EXPECT_TRUE(Hero().Enabled());
        EXPECT_FALSE(Hero().DisableInput);
    }
    EXPECT_FALSE(run.Get<vg::BoxCollider2D>("Lever").Enabled());
}

TEST_F(CloseUpSceneTest, ProximityCloseUpShowsWhileTheHeroStandsInside) {
    vg::SceneObject& hero = run.Object("PlayerCollider");
    vg::SceneObject* nook = &run.Object("Nook View");
    // The hero's collider is set down directly, without a walk: x 3 is inside the zone and x -3
    // outside. The frames give the physics time to notice the overlap begin or end.
    hero.GetTransform().SetPosition({3, 0, 0});
    run.Frames(3);
    EXPECT_TRUE(nook->ActiveSelf());
    hero.GetTransform().SetPosition({-3, 0, 0});
    run.Frames(3);
    EXPECT_FALSE(nook->ActiveSelf());
}

TEST_F(CloseUpSceneTest, TheLockExitClosesTheLockAndGivesTheHeroBackWithoutWalkingHim) {
    // Set by hand to the state an open lock leaves the hero in, so the test can see the exit undo
    // it.
    Hero().DisableInput = true;
    const glm::vec3 heroAt = run.Object("Player").GetTransform().Position();
    run.TapWorld({0.0f, 3.0f});
    EXPECT_FALSE(run.Object("Lock View").ActiveSelf());
    EXPECT_FALSE(Hero().DisableInput);
    // The exit gives the input back during the tap, so that tap could also be read as an order to
    // walk. A second of play would show such a walk, and the position must match exactly.
    run.Seconds(1.0f);
    EXPECT_EQ(run.Object("Player").GetTransform().Position(), heroAt);  // the same tap
}

}  // namespace
}  // namespace veldgrim
