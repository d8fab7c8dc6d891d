/*
 * Drives buttons, toggles and sliders with simulated pointer input and checks their state, tint,
 * listeners and data bindings. Tests that build widgets in code go through UiWorld, whose helpers
 * press, move and release the pointer. Tests of bindings load a JSON scene into a plain World
 * instead, set the screen to 800 by 600, run one frame, then queue a press and a release and run
 * another frame to have them handled. Effects are read back from Probe components, captured log
 * messages or values collected by listeners.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../core/probe.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "ui_fixture.hpp"

using namespace vg;
using namespace vg::test;
using ::testing::ElementsAre;

namespace {

// Turns a y measured down from the top of the 600 px screen into the pointer's y, which grows
// upwards: Down(50) is 550.
constexpr float Down(float y) { return 600 - y; }

std::string Fixture(const std::string& name) {
    return std::string(VELDGRIM_TEST_DIR) + "/fixtures/ui/" + name;
}

TEST(WidgetButton, ClicksOnlyWhileInteractableAndUnlocked) {
    UiWorld ui;
    SceneObject& canvas = ui.AddCanvas("Canvas");
    Image& image = ui.AddImage(canvas, "Button", {{0, 0}, {100, 100}});
    auto* button = image.Object().AddComponent<Button>();
    int clicks = 0;
    button->OnClick.AddListener([&] { ++clicks; });
    ui.Tap({50, Down(50)});
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    ui.Tap({50, Down(50)});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->State(), SelectionState::Disabled);
    EXPECT_TRUE(EventSystem::Of(ui.world()).IsPointerOverWidget());  // still catches the tap

    button->SetInteractable(true);
    auto* group = canvas.AddComponent<CanvasGroup>();
    group->Interactable = false;
    // The lock sits on the canvas, not on the button, so this shows that a group on an ancestor
    // blocks the click while the button's own flag stays true.
    ui.Tap({50, Down(50)});
    EXPECT_EQ(clicks, 1);
    group->Interactable = true;
    ui.Tap({50, Down(50)});
    EXPECT_EQ(clicks, 2);
}

TEST(WidgetButton, StateTintFollowsHoverPressAndLock) {
    UiWorld ui;
    SceneObject& canvas = ui.AddCanvas("Canvas");
    Image& image = ui.AddImage(canvas, "Button", {{0, 0}, {100, 100}});
    auto* button = image.Object().AddComponent<Button>();
    // Nothing assigned the target graphic: adding the Button picked up the Image on the same
    // object. The tint checks below depend on it, hence the ASSERT.
    ASSERT_EQ(button->TargetGraphic.Get(), &image);
    EXPECT_EQ(button->State(), SelectionState::Normal);
    ui.Move({50, Down(50)});
    EXPECT_EQ(button->State(), SelectionState::Highlighted);
    ui.Press({50, Down(50)});
    EXPECT_EQ(button->State(), SelectionState::Pressed);
    // The tint is applied by hand, so the check does not depend on when a frame would do it.
    button->ApplyStateTint();
    EXPECT_EQ(image.StateTint(), button->PressedColor);
    ui.Move({300, Down(50)});  // held but outside
    EXPECT_EQ(button->State(), SelectionState::Normal);
    ui.Release({300, Down(50)});
    button->Interactable = false;
    button->ApplyStateTint();
    EXPECT_EQ(image.StateTint(), button->DisabledColor);
    EXPECT_EQ(image.Color, glm::vec4(1.0f));  // the authored colour is left alone
}

TEST(WidgetButton, DataBindingsCallMethodsByNameOnObjectsAndComponents) {
    World world;
    world.App().SetScreenSize({800, 600});
    // The call record is not part of the World, so calls left by an earlier test have to be
    // cleared first.
    ClearCalls();
    ASSERT_TRUE(world.Scenes().LoadSceneFile(Fixture("menu.json")));
    auto* probe = world.Find("Receiver")->GetComponent<Probe>();
    world.Step(kFrame);
    // Press and release are both queued before the step, so one frame has to handle the whole
    // click.
    world.GetInput().PointerDown({50, Down(25)});
    world.GetInput().PointerUp({50, Down(25)});
    world.Step(kFrame);
    EXPECT_EQ(probe->Counter, 3);
    EXPECT_THAT(CallsMatching("Named"), ElementsAre("receiver.Named:menu"));
    ASSERT_NE(world.Find("Panel"), nullptr) << "SetActive(true) showed the panel";
}

TEST(WidgetButton, ACallToAMissingMethodIsAnErrorNamingTheWidget) {
    World world;
    world.App().SetScreenSize({800, 600});
    ASSERT_TRUE(world.Scenes().LoadSceneFile(Fixture("menu.json")));
    world.Step(kFrame);
    // Capturing starts after the load and the first frame, so the errors found below come from the
    // click itself; the load accepts a binding whose method does not exist.
    log::Capture capture;
    world.GetInput().PointerDown({420, Down(25)});
    world.GetInput().PointerUp({420, Down(25)});
    world.Step(kFrame);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "Canvas/BrokenButton"));
    EXPECT_TRUE(capture.Contains(log::Level::Error, "Launch"));
}

TEST(WidgetButton, ABindingArgumentOfTheWrongKindFailsTheLoadWithItsPlace) {
    World world;
    log::Capture capture;
    std::string error;
    EXPECT_FALSE(world.Scenes().LoadSceneFile(Fixture("bad_binding.json"), -1, &error));
    EXPECT_NE(error.find("bad_binding.json"), std::string::npos) << error;
    // The path counts from zero: second root object, its first child, that child's second
    // component, first OnClick binding.
    EXPECT_NE(error.find("/objects/1/children/0/components/1/OnClick/0/Argument"),
              std::string::npos)
        << error;
}

TEST(WidgetButton, AnObjectArgumentPassesThatObjectAndNoneOnceItIsGone) {
    World world;
    world.App().SetScreenSize({800, 600});
    ASSERT_TRUE(world.Scenes().LoadSceneFile(Fixture("object_argument.json")));
    auto* probe = world.Find("Receiver")->GetComponent<Probe>();
    SceneObject* panel = world.Find("Panel");
    auto click = [&] {
        world.GetInput().PointerDown({50, Down(25)});
        world.GetInput().PointerUp({50, Down(25)});
        world.Step(kFrame);
    };
    world.Step(kFrame);
    click();
    EXPECT_EQ(probe->Target.Get(), panel);

    world.Destroy(*panel);
    world.Step(kFrame);
    // Points the probe at a live object first, so the null seen after the click must have been
    // passed by the binding and is not just the destroyed panel reading as null.
    probe->Target.Reset(world.Find("Receiver"));
    click();
    EXPECT_EQ(probe->Target.Get(), nullptr);
}

TEST(WidgetButton, AnObjectArgumentNamingNoIdFailsTheLoadWithItsPlace) {
    World world;
    log::Capture capture;
    std::string error;
    EXPECT_FALSE(world.Scenes().LoadSceneFile(Fixture("bad_object_argument.json"), -1, &error));
    EXPECT_NE(error.find("/objects/1/children/0/components/1/OnClick/0/Argument/Object"),
              std::string::npos)
        << error;
    EXPECT_NE(error.find("nowhere"), std::string::npos) << error;
}

TEST(WidgetButton, AnInstantiatedCopyCallsIntoItsOwnHierarchy) {
    World world;
    world.App().SetScreenSize({800, 600});
    ASSERT_TRUE(world.Scenes().LoadSceneFile(Fixture("menu.json")));
    SceneObject& row = *world.Find("Canvas/Row");
    SceneObject& copy = world.Instantiate(row, row.GetTransform().Parent());
    // Moves the copy away from the original row, so that the tap at (250, 325), which is this
    // position plus (50, 25), lands on the copy.
    copy.GetComponent<RectTransform>()->AnchoredPosition = {200, 300};
    world.Step(kFrame);
    world.GetInput().PointerDown({250, Down(325)});
    world.GetInput().PointerUp({250, Down(325)});
    world.Step(kFrame);
    EXPECT_EQ(copy.GetComponent<Probe>()->Counter, 1);
    // A copy still bound to the original's objects would have raised this counter instead.
    EXPECT_EQ(row.GetComponent<Probe>()->Counter, 0);
}

TEST(WidgetToggle, AClickFlipsItAndPassesTheNewState) {
    World world;
    world.App().SetScreenSize({800, 600});
    ASSERT_TRUE(world.Scenes().LoadSceneFile(Fixture("menu.json")));
    auto* toggle = world.Find("Canvas/SoundToggle")->GetComponent<Toggle>();
    std::vector<bool> seen;
    toggle->OnValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    world.Step(kFrame);
    auto tap = [&] {
        world.GetInput().PointerDown({225, Down(25)});
        world.GetInput().PointerUp({225, Down(25)});
        world.Step(kFrame);
    };
    tap();
    EXPECT_TRUE(toggle->IsOn);
    EXPECT_NE(world.Find("Panel"), nullptr);
    tap();
    EXPECT_FALSE(toggle->IsOn);
    // Find doubles as the visibility check: it returns the panel while the toggle is on and null
    // once the toggle has hidden it.
    EXPECT_EQ(world.Find("Panel"), nullptr);
    EXPECT_THAT(seen, ElementsAre(true, false));
    // Setting the same state, or setting it silently, notifies nobody.
    toggle->SetIsOn(false);
    // The toggle is already off, so the call above changes nothing; this one does change the state
    // but skips the listeners, which leaves two entries.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(seen.size(), 2u);
}

TEST(WidgetToggle, TheCheckmarkShowsExactlyWhileOn) {
    UiWorld ui;
    SceneObject& canvas = ui.AddCanvas("Canvas");
    Image& box = ui.AddImage(canvas, "Box", {{0, 0}, {40, 40}});
    Image& mark = ui.AddImage(box.Object(), "Mark", {{5, 5}, {30, 30}});
    // The toggle sits on the box and the mark is the box's child, so a tap at (20, 20) lies inside
    // both and goes to the mark whenever it is enabled.
    auto* toggle = box.Object().AddComponent<Toggle>();
    toggle->IsOn = false;
    toggle->Checkmark = &mark;
    toggle->SetEnabled(false);
    toggle->SetEnabled(true);  // enabling shows the authored state
    EXPECT_FALSE(mark.Enabled());
    ui.Tap({20, Down(20)});  // on the box: the mark is hidden and does not catch the tap
    EXPECT_TRUE(toggle->IsOn);
    EXPECT_TRUE(mark.Enabled());
    ui.Tap({20, Down(20)});  // on the mark: it bubbles to the toggle
    EXPECT_FALSE(toggle->IsOn);
}

class WidgetSlider : public ::testing::Test {
  protected:
    void SetUp() override {
        Image& track = ui.AddImage(canvas, "Volume", {{100, 100}, {200, 20}});
        slider = track.Object().AddComponent<Slider>();
        RectTransform& fillArea = ui.AddRect(track.Object(), "FillArea", {{0, 0}, {200, 20}});
        // The fill has no size of its own; its width comes from the anchors that the slider moves
        // with the value.
        Image& fill = ui.AddImage(fillArea.Object(), "Fill", {{0, 0}, {0, 0}});
        // Keeps the fill from catching the pointer in place of the track beneath it.
        fill.RaycastTarget = false;
        slider->FillRect = fill.Rect();
        slider->OnValueChanged.AddListener([this](float v) { changes.push_back(v); });
        slider->OnPointerUp.AddListener([this] { ++releases; });
    }
    // Screen point on the track at a fraction of its length.
    glm::vec2 At(float fraction) { return {100 + 200 * fraction, Down(110)}; }

    // Must stay declared before canvas, whose initializer already uses it.
    UiWorld ui;
    SceneObject& canvas = ui.AddCanvas("Canvas");
    Slider* slider = nullptr;
    std::vector<float> changes;
    int releases = 0;
};

TEST_F(WidgetSlider, PressAndDragSetTheValueAndTheReleaseBindingRunsOnce) {
    ui.Press(At(0.25f));
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.25f);
    ui.Move(At(0.3f));  // 10 px: moves at once, no drag threshold for sliders
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.3f);
    ui.Move(At(0.8f));
    // x = 600 would be (600 - 100) / 200 = 2.5 track lengths, which clamps to 1. The drag goes on
    // although the pointer has left the slider.
    ui.Move({600, Down(400)});  // far past the end, off the slider
    EXPECT_FLOAT_EQ(slider->GetValue(), 1.0f);
    EXPECT_EQ(releases, 0);
    ui.Release({600, Down(400)});
    EXPECT_EQ(releases, 1);
    EXPECT_THAT(changes, ElementsAre(0.25f, 0.3f, 0.8f, 1.0f));
    // The fill stretches to the value.
    EXPECT_EQ(slider->FillRect->AnchorMax, glm::vec2(1.0f, 1.0f));
    // One more frame without input shows that the release is not reported again.
    ui.Frame();
    EXPECT_EQ(releases, 1);
}

TEST_F(WidgetSlider, WholeNumbersRoundAndOnlyChangesNotify) {
    slider->MinValue = 0;
    slider->MaxValue = 10;
    slider->WholeNumbers = true;
    // On the 0 to 10 range 0.33 gives 3.3 and rounds to 3, 0.34 gives 3.4 and stays at 3, and 0.56
    // gives 5.6 and becomes 6, so three positions make two notifications.
    ui.Press(At(0.33f));
    ui.Move(At(0.34f));  // still 3
    ui.Move(At(0.56f));
    ui.Release(At(0.56f));
    EXPECT_THAT(changes, ElementsAre(3.0f, 6.0f));
    EXPECT_FLOAT_EQ(slider->FillRect->AnchorMax.x, 0.6f);
    // Values set from code are clamped too: 42 becomes 10, and listeners receive the clamped
    // value.
    slider->SetValue(42);
    EXPECT_FLOAT_EQ(slider->GetValue(), 10.0f);
    slider->SetValueWithoutNotify(2);
    EXPECT_THAT(changes, ElementsAre(3.0f, 6.0f, 10.0f));
}

TEST_F(WidgetSlider, ALockedSliderNeitherMovesNorReportsARelease) {
    slider->SetInteractable(false);
    ui.Drag(At(0.1f), At(0.9f), 4);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.0f);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(releases, 0);
}

}  // namespace
