/*
 * Exercises single interface widgets in one shared fixture scene: panel states and hand-over, the
 * blinking caption, the collectable indicator, the text scroller and the tutorial block. Each test
 * loads the scene afresh, runs one frame, triggers its widget by a tap or a direct call, and
 * samples the result at chosen moments. Several stop game time first, so that only animation on
 * unscaled time can pass.
 */
#include <gtest/gtest.h>

#include "engine/physics2d/box_collider2d.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/artemisia_indicator.hpp"
#include "game/ui/blinking_text_component.hpp"
#include "game/ui/ui_state_controller.hpp"
#include "tests/game/ui/ui_scene.hpp"

namespace veldgrim {
namespace {

using test::TapWidget;
using test::UiWorld;

void OpenWidgets(UiWorld& ui) {
    ui.Load("widgets.json");
    ui.Frame();
}

TEST(MenuStatesSceneTest, SwitchingToAPanelNoStateListsKeepsTheCurrentState) {
    UiWorld ui;
    OpenWidgets(ui);
    auto& states = ui.Get<UIStateController>("Canvas");
    // Stops the test here if there is no state, as the lines below read through the pointer.
    ASSERT_NE(states.CurrentState(), nullptr) << "the default state is current from the start";
    EXPECT_EQ(states.CurrentState()->Id, StateId::MainMenu);
    struct Step {
        vg::SceneObject* panel;
        StateId after;
    };
    // The steps build on each other. The unlisted panel and the null come after Settings, so
    // falling back to the default MainMenu would show up as a failure.
    for (const Step& step :
         {Step{ui.Find("Settings"), StateId::Settings},
          Step{ui.Find("Unlisted"), StateId::Settings}, Step{nullptr, StateId::Settings},
          Step{ui.Find("Side"), StateId::MainMenu}}) {
        states.SwitchState(step.panel);
        EXPECT_EQ(states.CurrentState()->Id, step.after);
    }
}

TEST(MenuHandOverSceneTest, TheItemGoesAtOnceAndBothPanelsSettleHalfASecondLaterAlsoWhilePaused) {
    UiWorld ui;
    OpenWidgets(ui);
    // From here the hand-over can advance on unscaled time only.
    ui.World().SetTimeScale(0);
    TapWidget(ui, "OpenSettings");
    EXPECT_FALSE(ui.Active("OpenSettings")) << "gone with the press";
    EXPECT_TRUE(ui.Active("Settings"));
    EXPECT_TRUE(ui.Active("Side")) << "the panel left waits for its items' animation";
    EXPECT_FALSE(ui.Get<vg::Button>("InnerItem").Enabled());

    // A press during the hand-over lands on a locked item.
    TapWidget(ui, "InnerItem");
    // The fixture shows this object when InnerItem is clicked, so it tells whether a press got
    // through.
    EXPECT_FALSE(ui.Active("Clicked"));
    EXPECT_TRUE(ui.Active("InnerItem"));

    // A little over the half second, by which time the old panel is off and the items of the new
    // one are unlocked.
    ui.Seconds(0.55f);
    EXPECT_FALSE(ui.Active("Side"));
    EXPECT_TRUE(ui.Get<vg::Button>("InnerItem").Enabled());
    EXPECT_TRUE(ui.Get<vg::Button>("InnerItem").Interactable);
    TapWidget(ui, "InnerItem");
    EXPECT_TRUE(ui.Active("Clicked"));
    EXPECT_FALSE(ui.Active("InnerItem"));
}

// The caption's opacity, which peaks at 0.8 and not at 1.
float CaptionAlpha(UiWorld& ui) { return ui.Get<vg::Text>("Caption").Color.a; }

TEST(SkipCaptionSceneTest, FadesInToItsMaximumAndOutAgainOnUnscaledTime) {
    UiWorld ui;
    OpenWidgets(ui);
    ui.World().SetTimeScale(0);
    auto& caption = ui.Get<BlinkingTextComponent>("Caption");
    caption.Show();
    EXPECT_TRUE(ui.Active("Caption"));
    // The object is switched on at once but starts fully transparent, so nothing flashes up.
    EXPECT_FLOAT_EQ(CaptionAlpha(ui), 0.0f);
    ui.Seconds(0.5f);
    EXPECT_GT(CaptionAlpha(ui), 0.0f);
    EXPECT_LT(CaptionAlpha(ui), 0.8f);
    ui.Seconds(0.3f);  // 0.75 s: half the blink time
    // 0.5 + 0.3 = 0.8 s have passed, beyond the 0.75 s of the rise, so the value is held exactly
    // at its maximum.
    EXPECT_FLOAT_EQ(CaptionAlpha(ui), 0.8f);

    caption.Hide();
    ui.Seconds(0.3f);
    EXPECT_TRUE(ui.Active("Caption"));
    EXPECT_GT(CaptionAlpha(ui), 0.0f);
    // Together 0.55 s after hiding. The object is switched off only once it is transparent, which
    // is why it was still active at 0.3 s.
    ui.Seconds(0.25f);
    EXPECT_FLOAT_EQ(CaptionAlpha(ui), 0.0f);
    EXPECT_FALSE(ui.Active("Caption"));
}

TEST(CollectableIndicatorSceneTest, IsFullyVisibleFromOneToFourSecondsAfterTheTrigger) {
    UiWorld ui;
    OpenWidgets(ui);
    auto& image = ui.Get<vg::Image>("Indicator");
    EXPECT_FALSE(image.Enabled()) << "hidden until a collectable is found";
    ui.Get<ArtemisiaIndicator>("Indicator").Trigger();
    struct Sample {
        float at;
        float minAlpha, maxAlpha;
    };
    float now = 0;
    // Equal bounds pin the value exactly, while the ranges cover the fades. Samples lie 0.05 s
    // inside the turning points, so 1.05 and 3.95 must both read 1 whatever the frame rounding.
    for (const Sample& s : {Sample{0.5f, 0.05f, 0.99f}, Sample{1.05f, 1, 1}, Sample{2.5f, 1, 1},
                            Sample{3.95f, 1, 1}, Sample{4.5f, 0.01f, 0.95f}, Sample{5.05f, 0, 0}}) {
        // Times in the table count from the trigger, so only the difference is run: 0.5 s, then
        // 0.55 s, then 1.45 s and so on.
        ui.Seconds(s.at - now);
        now = s.at;
        EXPECT_GE(image.Color.a, s.minAlpha) << "at " << s.at;
        EXPECT_LE(image.Color.a, s.maxAlpha) << "at " << s.at;
    }
    EXPECT_TRUE(image.Enabled()) << "left on, transparent";
}

TEST(CutsceneTextScrollerSceneTest, TakesItsLayoutFromTheTuningAndClimbsOnUnscaledTime) {
    UiWorld ui;
    OpenWidgets(ui);
    EXPECT_FLOAT_EQ(ui.Get<vg::RectTransform>("ScrollArea").Size().y, 280.0f);
    EXPECT_FLOAT_EQ(ui.Get<vg::RectTransform>("ScrollArea").Size().x, 600.0f);
    EXPECT_EQ(ui.Get<vg::Text>("ScrolledText").FontSize, 54);
    auto& text = ui.Get<vg::RectTransform>("ScrolledText");
    EXPECT_FLOAT_EQ(text.AnchoredPosition.x, 5.0f);
    // The climb is measured from the actual start, so the half unit allowed there does not add to
    // the error of the speed.
    const float start = text.AnchoredPosition.y;
    EXPECT_NEAR(start, 16.0f, 0.5f);
    ui.World().SetTimeScale(0);
    ui.Seconds(1.0f);
    // One real second lifts the text by 12 units although game time stands still.
    EXPECT_NEAR(text.AnchoredPosition.y - start, 12.0f, 0.5f);
}

TEST(TutorialBlockSceneTest, KeepsTheObjectUntouchableWhileThePictureIsShownThenReleasesItForGood) {
    UiWorld ui;
    OpenWidgets(ui);
    auto& collider = ui.Get<vg::BoxCollider2D>("Blocked");
    ui.Frames(3);
    EXPECT_FALSE(collider.Enabled());
    ui.Object("TutorialPicture").SetActive(false);
    // One frame after the picture goes, the collider is back.
    ui.Frame();
    EXPECT_TRUE(collider.Enabled());
    // Showing the picture a second time must not lock the object again.
    ui.Find("TutorialPicture")->SetActive(true);
    ui.Frames(3);
    EXPECT_TRUE(collider.Enabled());
}

}  // namespace
}  // namespace veldgrim
