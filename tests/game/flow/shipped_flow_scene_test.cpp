/*
 * Runs the shipped scenes end to end in a FlowWorld that reads the shipped data directory. Two
 * tests walk the whole scene list, once within a single run and once with a new world per index.
 * The others act as a player would, through buttons, a finish or the altar, and then check the
 * scene the loader heads for, the index that becomes active and the progress kept by the game
 * controller. The fixture's run serves one test; the ending test builds a world of its own for
 * each case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/render/material.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/flow/finish_script.hpp"
#include "game/flow/scene_loader.hpp"
#include "game/flow/splash_screen.hpp"
#include "game/interaction/highlight_parameters.hpp"
#include "game/interaction/pickups/collectables.hpp"
#include "tests/game/core/game_services_doubles.hpp"
#include "tests/game/flow/flow_world.hpp"
#include "tests/support/last_scene_potion.hpp"
#include "tests/support/scene_list.hpp"

namespace veldgrim {
namespace {

using test::FlowWorld;
// Not the highest index: the picture scenes of the two endings, 40 and 41, come after it.
constexpr int kLastScene = 39;

class ShippedFlowSceneTest : public ::testing::Test {
  protected:
    FlowWorld run{VELDGRIM_DATA_DIR};

    // Calls the button component directly, without a tap on the screen, so nothing lying over the
    // button can stop it. A failed ASSERT leaves only this helper; the calling test is marked as
    // failed but runs on.
    void Press(const std::string& path) {
        vg::SceneObject* object = run.World().Find(path);
        ASSERT_NE(object, nullptr) << path;
        auto* button = object->GetComponent<vg::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->Press();
    }
    // Waits for a load that is already under way. With an idle loader the condition holds from the
    // start, so a button that starts its load later needs a wait for IsLoading() first.
    void Settle() {
        run.FramesUntil([] { return !SceneLoader::Instance()->IsLoading(); });
    }
};

TEST_F(ShippedFlowSceneTest, EveryIndexOfTheListLoads) {
    run.UseShippedTexts();
    run.Start(0);
    vg::SceneManager& scenes = run.World().Scenes();
    // Fatal, because the checks below index the list up to kLastScene.
    ASSERT_GE(scenes.SceneCount(), kLastScene + 1);
    EXPECT_EQ(scenes.SceneList()[0], "scenes/main_menu.json");
    EXPECT_EQ(scenes.SceneList()[1], "scenes/demo_walk.json");
    EXPECT_EQ(scenes.SceneList()[kLastScene], "scenes/final_placeholder.json");
    vg::log::Capture log;
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        std::string error;
        // Loads directly, without SceneLoader, and does not stop at a failure, so one run reports
        // every index that fails.
        EXPECT_TRUE(scenes.LoadSceneNow(i, &error)) << i << ": " << error;
        run.Frames(2);
        EXPECT_NE(scenes.SceneList()[static_cast<size_t>(i)], "scenes/placeholder.json")
            << "index " << i << " still loads the placeholder, not a scene of the story";
    }
    for (const auto& line : log.Lines())
        EXPECT_NE(line.level, vg::log::Level::Error) << line.text;
}

// Each index as the first scene of a run (the map's travel, `--scene`), with nothing made
// before it: it loads and plays its first seconds without an error.
TEST(ShippedFirstScene, EveryIndexWorksAsTheFirstSceneOfARun) {
    // Asked only for the length of the list and never started; each index gets a new world below.
    FlowWorld probe{VELDGRIM_DATA_DIR};
    const int count = probe.World().Scenes().SceneCount();
    for (int index = 0; index < count; ++index) {
        SCOPED_TRACE("scene " + std::to_string(index));
        // Captured before the world is built, so errors from its construction and from Start count
        // too.
        vg::log::Capture log;
        FlowWorld run{VELDGRIM_DATA_DIR};
        run.Start(index);
        run.Seconds(2.0f);
        // Also fails if the scene has moved the run on to another one within its two seconds.
        EXPECT_EQ(run.ActiveIndex(), index);
        for (const auto& line : log.Lines())
            EXPECT_NE(line.level, vg::log::Level::Error) << line.text;
    }
}

TEST_F(ShippedFlowSceneTest, TheIntroEndsIntoAUsableMenuAndStartsTheSignIn) {
    struct CountingMobile : test::ScriptedMobile {
        int connects = 0;
        void Connect() override { ++connects; }
    };
    run.Start(0);
    auto mobile = std::make_unique<CountingMobile>();
    // Taken before the move, which leaves the unique_ptr empty; the count is read through this
    // reference afterwards.
    CountingMobile& provider = *mobile;
    run.Controller().SetMobile(std::move(mobile));
    EXPECT_NE(run.World().Find("Splash"), nullptr);
    run.Frames(60 * 14);
    EXPECT_EQ(provider.connects, 1);
    EXPECT_EQ(run.World().Find("Splash"), nullptr);
    // Press does not go through the screen, so a background left over the menu would go unnoticed
    // below; it is ruled out here.
    EXPECT_EQ(run.World().Find("Splash Canvas/Background"), nullptr);

    Press("UI/Menu/SidePanel/Demo Scenes/Walk Demo Button");
    EXPECT_EQ(SceneLoader::Instance()->LoadingScene(), 1);
    Settle();
    EXPECT_EQ(run.ActiveIndex(), 1);
}

TEST_F(ShippedFlowSceneTest, DemoAndPlaceholderScenesLeadOnThroughTheirFinish) {
    run.Start(2);
    Press("UI/Leave For The Next Scene");
    // The load starts only some time after the press. Settle alone would find the loader still
    // idle and stop too early, so up to 200 frames are given for the load to begin.
    run.FramesUntil([] { return SceneLoader::Instance()->IsLoading(); }, 200);
    EXPECT_EQ(SceneLoader::Instance()->LoadingScene(), 3);
    Settle();
    ASSERT_EQ(run.ActiveIndex(), 3);

    // A placeholder leads on to the next index, or straight to the last scene. Once every index
    // is a built scene no placeholder ships, and there is nothing left to press.
    const int placeholder = test::FirstPlaceholderScene();
    if (placeholder < 0) GTEST_SKIP() << "no index of the scene list loads the placeholder now";
    SceneLoader::LoadLevel(placeholder);
    Settle();
    ASSERT_EQ(run.ActiveIndex(), placeholder);
    Press("Placeholder Canvas/Next Scene Button");
    run.FramesUntil([] { return SceneLoader::Instance()->IsLoading(); }, 200);
    Settle();
    ASSERT_EQ(run.ActiveIndex(), placeholder + 1);
    // Arriving also moves the saved progress on: from a placeholder at index 5, both the active
    // scene and the last scene would be 6.
    EXPECT_EQ(run.Controller().GetGameState().GetLastScene(), placeholder + 1);

    SceneLoader::LoadLevel(placeholder);
    Settle();
    ASSERT_EQ(run.ActiveIndex(), placeholder);
    // No wait for IsLoading() here, unlike the button above: this load has to be under way by the
    // time Settle first looks.
    Press("Placeholder Canvas/Last Scene Button");
    Settle();
    EXPECT_EQ(run.ActiveIndex(), kLastScene);
}

// The walking demo puts a hint button of its own in place of the template's: the finish fades
// and locks it with the rest of the interface, so a tap on it then starts no highlight.
TEST_F(ShippedFlowSceneTest, TheWalkingDemosFinishHidesAndLocksItsHintButton) {
    run.Start(1);
    run.Frames(2);
    vg::SceneObject& hint = run.Object("UI/HintCorner/InteractionButton");
    auto* group = hint.GetComponent<vg::CanvasGroup>();
    ASSERT_NE(group, nullptr) << "nothing fades it";
    EXPECT_FLOAT_EQ(group->Alpha, 1.0f);
    run.Get<FinishScript>("Doorway").Use();
    // Long enough for the fade, but it must end before the next scene replaces this one, since
    // group and hint are still used below.
    run.Seconds(1.5f);
    EXPECT_LT(group->Alpha, 0.01f) << "still shown during the finish";
    EXPECT_FALSE(hint.GetComponent<vg::Button>()->IsInteractable());
    const vg::ScreenRectF bounds = hint.GetComponent<vg::RectTransform>()->ScreenBounds();
    // A real tap at the centre of the button, not Press, because the lock has to hold against
    // screen input.
    run.TapScreen({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    run.Frames(2);
    EXPECT_EQ(vg::Material::GetGlobalFloat(HighlightParameters::kAmplitude), 0.0f)
        << "the tap started the highlight";
}

TEST_F(ShippedFlowSceneTest, TheLastSceneShowsTheEndingItsFlagChooses) {
    struct Case {
        bool herb;
        const char* shown;
        const char* hidden;
        Achievement achievement;
        int picture;  // the ending's picture scene, which the card leads on to
    };
    for (const Case& c : {Case{false, "Bad Ending", "Good Ending", Achievement::FakeEnd, 41},
                          Case{true, "Good Ending", "Bad Ending", Achievement::TrueEnd, 40}}) {
        SCOPED_TRACE(c.shown);
        FlowWorld ending{VELDGRIM_DATA_DIR};
        // Called for its effect, not its result: the controller and one frame come first because
        // the collectables are added through CollectableSystem::Instance() before any scene
        // starts.
        ending.Controller();
        ending.Frame();
        // The herb is at hand only with every collectable of the chapter found.
        if (c.herb)
            for (int id = 0; id < CollectableSystem::kCollectableCount; ++id)
                CollectableSystem::Instance()->AddCollectable(id);
        ending.Start(kLastScene);
        ending.Frames(2);
        // The fixture's Press searches run, while this test plays in ending.
        auto press = [&](const std::string& path) {
            vg::SceneObject* object = ending.World().Find(path);
            ASSERT_NE(object, nullptr) << path;
            object->GetComponent<vg::Button>()->Press();
        };
        ASSERT_TRUE(test::BrewAtTheAltar(ending, c.herb));
        ASSERT_TRUE(test::DrinkFromTheChalice(ending));
        // Only the good ending has this extra step: 90 frames after the drink, its help button has
        // to be pressed before the card appears.
        if (c.herb) {
            ending.Frames(90);
            press("UI/True Path/Help Button");
        }
        ending.Frames(60 * 5);
        EXPECT_NE(ending.World().Find(c.shown), nullptr);
        EXPECT_EQ(ending.World().Find(c.hidden), nullptr);
        EXPECT_EQ(ending.World().Find("UI"), nullptr);
        const GameState& state = ending.Controller().GetGameState();
        EXPECT_TRUE(state.GetAchievements()[static_cast<size_t>(c.achievement)]);

        // Despite its name the button leads to the picture scene, 41 after the bad ending and 40
        // after the good one.
        press(std::string(c.shown) + "/Main Menu Button");
        ending.FramesUntil([] { return !SceneLoader::Instance()->IsLoading(); });
        EXPECT_EQ(ending.ActiveIndex(), c.picture);
    }
}

}  // namespace
}  // namespace veldgrim
