/*
 * Feeds pointer input into a UI world and checks which widgets receive which events, and in what
 * order. Recorders attached to images append entries such as "A.click" to one shared log, which
 * the tests compare whole or filtered by a piece of text. The press, move and release helpers take
 * screen points and their effects can be checked right after the call, while input given directly
 * to the world's input object needs a Frame first. The cases cover clicks, drags and drops,
 * bubbling to ancestors, hover chains, timing against Update and a widget destroyed while pressed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/fields.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "ui_fixture.hpp"

using namespace vg;
using namespace vg::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Turns a canvas y, measured up, into a screen y, measured down, for a 600 pixel high screen:
// Down(50) is 550.
constexpr float Down(float y) { return 600 - y; }

}  // namespace

namespace vg::test {
// Copies a flag in its Update, to show what game code sees during the frame.
class UiFlagReader : public Component {
  public:
    const bool* flag = nullptr;
    bool seenInUpdate = false;
    // Overwritten on each Update, so it tells what the latest frame saw; a null flag reads as
    // false.
    void Update() override { seenInUpdate = flag && *flag; }
};
}  // namespace vg::test

VG_COMPONENT(UiFlagReader, vg::Component) {}

namespace {

class EventSystemPointer : public ::testing::Test {
  protected:
    // The log is shared by the recorders and outlives a test, so entries of an earlier test would
    // otherwise leak in.
    void SetUp() override { EventRecorder::Log().clear(); }

    // A widget with a recorder labelled like its name.
    EventRecorder& AddRecorded(SceneObject& parent, const std::string& name, Box box) {
        Image& image = ui.AddImage(parent, name, box);
        auto* recorder = image.Object().AddComponent<EventRecorder>();
        recorder->Label = name;
        return *recorder;
    }

    UiWorld ui;
    SceneObject& canvas = ui.AddCanvas("Canvas");
};

TEST_F(EventSystemPointer, ATapEntersPressesReleasesAndClicks) {
    AddRecorded(canvas, "A", {{0, 0}, {100, 100}});
    ui.Tap({50, Down(50)});
    EXPECT_THAT(EventRecorder::Log(), ElementsAre("A.enter", "A.down", "A.up", "A.click"));
    ui.Move({300, Down(300)});
    EXPECT_THAT(EventsMatching("exit"), ElementsAre("A.exit"));
}

TEST_F(EventSystemPointer, PressAndReleaseInTheSameFrameStillClick) {
    AddRecorded(canvas, "A", {{0, 0}, {100, 100}});
    // Fed straight into the input with no frame between, so the one Frame below has to find both
    // the press and the release.
    ui.world().GetInput().PointerDown({50, Down(50)});
    ui.world().GetInput().PointerUp({50, Down(50)});
    ui.Frame();
    EXPECT_THAT(EventsMatching("click"), ElementsAre("A.click"));
}

// One horizontal drag in pixels and whether it should still count as a click. Reaching the
// threshold exactly is already a drag: 9.5 of 10 clicks, 10 of 10 does not.
struct DragCase {
    float distance;
    float threshold;
    bool clicks;
};

TEST_F(EventSystemPointer, MovingPastTheThresholdDragsInsteadOfClicking) {
    const DragCase cases[] = {
        {0, 10, true}, {9.5f, 10, true}, {10, 10, false}, {60, 10, false}, {30, 40, true},
    };
    // Wide enough that even the 60 pixel move, from 20 to 80, ends over A; a missing click is then
    // due to the drag and not to leaving the widget.
    AddRecorded(canvas, "A", {{0, 0}, {200, 200}});
    for (const DragCase& c : cases) {
        EventRecorder::Log().clear();
        EventSystem::Of(ui.world()).SetDragThreshold(c.threshold);
        ui.Drag({20, Down(20)}, {20 + c.distance, Down(20)}, 3);
        std::string what =
            std::to_string(c.distance) + " px, threshold " + std::to_string(c.threshold);
        EXPECT_EQ(EventsMatching("click").size(), c.clicks ? 1u : 0u) << what;
        EXPECT_EQ(EventsMatching("begin-drag").size(), c.clicks ? 0u : 1u) << what;
        EXPECT_EQ(EventsMatching("end-drag").size(), c.clicks ? 0u : 1u) << what;
        EXPECT_EQ(EventsMatching("up").size(), 1u) << what;
    }
}

TEST_F(EventSystemPointer, DragStepsFollowEachMoveAndEndWithDropThenEndDrag) {
    AddRecorded(canvas, "Source", {{0, 0}, {100, 100}});
    AddRecorded(canvas, "Target", {{200, 0}, {100, 100}});
    ui.Press({50, Down(50)});
    ui.Move({55, Down(50)});  // below the threshold: nothing yet
    EXPECT_THAT(EventsMatching("drag"), IsEmpty());
    ui.Move({80, Down(50)});
    EXPECT_THAT(EventsMatching("drag"), ElementsAre("Source.begin-drag", "Source.drag"));
    EXPECT_TRUE(EventSystem::Of(ui.world()).IsDragging());
    ui.Frame();  // no movement: no drag step
    // This move leaves Source: its exit is logged before the drag step, and Source still gets the
    // drag, up and end-drag although the pointer is over Target.
    ui.Move({250, Down(50)});
    ui.Release({250, Down(50)});
    EXPECT_THAT(EventsMatching("Source."),
                ElementsAre("Source.enter", "Source.down", "Source.begin-drag", "Source.drag",
                            "Source.exit", "Source.drag", "Source.up", "Source.end-drag"));
    EXPECT_THAT(EventsMatching("Target."), ElementsAre("Target.enter", "Target.drop"));
    EXPECT_FALSE(EventSystem::Of(ui.world()).IsDragging());
}

TEST_F(EventSystemPointer, ReleaseGoesToThePressedWidgetAndClicksOnlyOverIt) {
    AddRecorded(canvas, "A", {{0, 0}, {100, 100}});
    AddRecorded(canvas, "B", {{400, 0}, {100, 100}});
    ui.Press({50, Down(50)});
    ui.Move({450, Down(50)});
    ui.Release({450, Down(50)});
    EXPECT_THAT(EventsMatching("up"), ElementsAre("A.up"));
    EXPECT_THAT(EventsMatching("click"), IsEmpty());
    EXPECT_THAT(EventsMatching("drop"), ElementsAre("B.drop"));

    // Without a drag (threshold out of reach): away and back before the release still clicks,
    // released elsewhere does not.
    EventSystem::Of(ui.world()).SetDragThreshold(10000);
    EventRecorder::Log().clear();
    ui.Press({50, Down(50)});
    ui.Move({450, Down(50)});
    ui.Release({50, Down(50)});
    EXPECT_THAT(EventsMatching("click"), ElementsAre("A.click"));
    EventRecorder::Log().clear();
    ui.Press({50, Down(50)});
    ui.Release({450, Down(50)});
    EXPECT_THAT(EventsMatching("up"), ElementsAre("A.up"));
    EXPECT_THAT(EventsMatching("click"), IsEmpty());
    EXPECT_THAT(EventsMatching("drop"), IsEmpty());
}

TEST_F(EventSystemPointer, EventsBubbleToTheNearestAncestorThatHandlesThem) {
    Image& frame = ui.AddImage(canvas, "Frame", {{0, 0}, {300, 300}});
    Image& button = ui.AddImage(frame.Object(), "Button", {{0, 0}, {200, 200}});
    Image& label = ui.AddImage(button.Object(), "Label", {{0, 0}, {100, 100}});
    auto* outer = frame.Object().AddComponent<ClickRecorder>();
    auto* inner = button.Object().AddComponent<ClickRecorder>();
    ui.Tap({50, Down(50)});  // on the label, which handles nothing
    // The nearest handler takes the click and the search ends there, so the frame's handler stays
    // at 0.
    EXPECT_EQ(inner->Clicks, 1);
    EXPECT_EQ(outer->Clicks, 0);
    inner->SetEnabled(false);  // a disabled handler does not count
    ui.Tap({50, Down(50)});
    EXPECT_EQ(outer->Clicks, 1);
    label.Object().SetActive(false);
    ui.Tap({250, Down(250)});  // on the frame itself
    EXPECT_EQ(outer->Clicks, 2);
}

TEST_F(EventSystemPointer, EnterAndExitFollowTheHoveredChainOnly) {
    EventRecorder& panel = AddRecorded(canvas, "Panel", {{0, 0}, {300, 300}});
    AddRecorded(panel.Object(), "Left", {{0, 0}, {100, 100}});
    AddRecorded(panel.Object(), "Right", {{200, 0}, {100, 100}});
    ui.Move({50, Down(50)});
    ui.Move({250, Down(50)});
    ui.Move({150, Down(50)});  // the panel between them
    ui.Move({500, Down(50)});
    // On entry the child is reported before its parent. Going from Left to Right keeps Panel in
    // the chain, so it gets no exit or second enter until the pointer leaves it altogether.
    EXPECT_THAT(EventRecorder::Log(), ElementsAre("Left.enter", "Panel.enter", "Left.exit",
                                                  "Right.enter", "Right.exit", "Panel.exit"));
}

TEST_F(EventSystemPointer, ClicksAreSettledBeforeAnyUpdateOfTheFrame) {
    Image& image = ui.AddImage(canvas, "Button", {{0, 0}, {100, 100}});
    auto* button = image.Object().AddComponent<Button>();
    bool clicked = false;
    button->OnClick.AddListener([&] { clicked = true; });
    auto* reader = ui.world().CreateObject("Reader").AddComponent<UiFlagReader>();
    // The listener sets the same flag that the reader polls, so seeing it true after the release
    // means the click ran before Update in that frame.
    reader->flag = &clicked;
    ui.Press({50, Down(50)});
    EXPECT_FALSE(reader->seenInUpdate);
    ui.Release({50, Down(50)});
    EXPECT_TRUE(reader->seenInUpdate);
}

TEST_F(EventSystemPointer, APressedWidgetDestroyedBeforeTheReleaseGetsNothing) {
    EventRecorder& a = AddRecorded(canvas, "A", {{0, 0}, {100, 100}});
    ui.Press({50, Down(50)});
    // The reference `a` must not be used after this; the frame run next lets the event system meet
    // the scene without the widget.
    ui.world().Destroy(a.Object());
    ui.Frame();
    ui.Release({50, Down(50)});
    EXPECT_THAT(EventsMatching("up"), IsEmpty());
    EXPECT_THAT(EventsMatching("click"), IsEmpty());
    EXPECT_EQ(EventSystem::Of(ui.world()).Pressed(), nullptr);
}

}  // namespace
