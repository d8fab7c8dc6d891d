/*
 * Feeds pointer moves, presses and releases into a scene and checks what Pointer2DGameInput makes
 * of them: whether a release is a tap on the play field, whether the pointer is on a widget, and
 * which object is hot. A reader in the scene counts the releases from its Update, and pointer
 * targets write the dispatched events to one shared log. Some tests go through real frames; others
 * call the dispatch methods directly and need none. Where several cases share one scene, taps are
 * compared as differences.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/scene_manager.hpp"
#include "game/input/pointer_2d_game_input.hpp"
#include "game/input/swipe_component.hpp"
#include "tests/game/input/input_scene.hpp"
#include "tests/game/input/input_test_components.hpp"

namespace veldgrim {
namespace {

using test::InputScene;
using test::InputTestPointerTarget;
using test::InputTestTapReader;

// Screen pixels (y down) on a 1280x720 screen with pointer.json loaded.
constexpr glm::vec2 kPlayField{1000, 200};
constexpr glm::vec2 kMenuButton{100, 670};  // bottom-left widget
constexpr glm::vec2 kDragIcon{650, 370};    // the dragged inventory icon

class PointerInputSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene_.Load("pointer.json");
        // The log is static and may still hold events of earlier tests; clearing after the load
        // also drops anything recorded during it.
        InputTestPointerTarget::Log().clear();
        // Settle the pointer where the test starts, as a mouse resting on the screen.
        scene_.Move(kPlayField);
    }
    Pointer2DGameInput& Input() { return *Pointer2DGameInput::Instance(); }
    InputTestTapReader& Reader() {
        return *scene_.Object("Reader").GetComponent<InputTestTapReader>();
    }

    InputScene scene_;
};

TEST_F(PointerInputSceneTest, ATapOnThePlayFieldIsOneReleaseInItsFrame) {
    scene_.Press(kPlayField);
    EXPECT_EQ(Reader().Taps, 0) << "a press is no release";
    scene_.Release(kPlayField);
    ASSERT_EQ(Reader().Taps, 1);
    // frameCount has not moved on since the release, so equality means the reader saw it in that
    // very frame and not one later.
    EXPECT_EQ(Reader().TapFrames.front(), scene_.World().GetTime().frameCount);
    scene_.Frames(3);
    EXPECT_EQ(Reader().Taps, 1) << "only the frame of the release counts";
}

// A click that arrives in one frame with a jump (every touch tap does) belongs to where it
// happened, not to where the pointer rested the frame before.
TEST_F(PointerInputSceneTest, AClickArrivingWithAJumpGoesByItsOwnPosition) {
    struct Case {
        const char* what;
        glm::vec2 from, to;
        bool tap;
    };
    const Case cases[] = {
        {"from a button onto the play field", kMenuButton, kPlayField, true},
        {"from the play field onto a button", kPlayField, kMenuButton, false},
        {"from the play field onto the dragged icon", kPlayField, kDragIcon, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene_.Move(c.from);
        const int before = Reader().Taps;
        vg::Input& input = scene_.World().GetInput();
        // The three events arrive with no frame between them, so the last frame still knew the
        // pointer at c.from. In the first row that is the menu button at (100, 670), yet the
        // release at (1000, 200) has to count.
        input.PointerMove(c.to);
        input.PointerDown(c.to);
        input.PointerUp(c.to);
        scene_.Frame();
        EXPECT_EQ(Reader().Taps - before, c.tap ? 1 : 0);
    }
    // Pressed on the play field and released on a button within one frame: the release decides.
    scene_.Move(kPlayField);
    const int before = Reader().Taps;
    scene_.World().GetInput().PointerDown(kPlayField);
    scene_.World().GetInput().PointerUp(kMenuButton);
    scene_.Frame();
    EXPECT_EQ(Reader().Taps, before);
}

// Where the pointer rests and is released decides whether the release reaches the play field.
TEST_F(PointerInputSceneTest, ReleasesOverWidgetsAndTheDraggedIcon) {
    struct Case {
        const char* what;
        glm::vec2 at;
        bool tap;
        bool onGui;
        const char* hot;  // none: nullptr
    };
    // The order matters: the icon comes right before the play field, so it is the object still hot
    // when the loop ends. The icon row also shows that an object can be hot while OnGui is false
    // and the release counts as a tap.
    const Case cases[] = {
        {"menu button", kMenuButton, false, true, "MenuButton"},
        {"dragged inventory icon", kDragIcon, true, false, "DragIconContainer"},
        {"play field", kPlayField, true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = Reader().Taps;
        scene_.Move(c.at);
        scene_.Tap(c.at);
        EXPECT_EQ(Reader().Taps - before, c.tap ? 1 : 0);
        EXPECT_EQ(Input().OnGui(), c.onGui);
        // Over the play field the former hot object stays, so a null here skips the check rather
        // than expecting no hot object.
        if (c.hot) {
            ASSERT_NE(Input().HotGameObject(), nullptr);
            EXPECT_EQ(Input().HotGameObject()->Name(), c.hot);
        }
    }
    // Off the widgets only OnGui is cleared: the hot object stays what it was.
    ASSERT_NE(Input().HotGameObject(), nullptr);
    EXPECT_EQ(Input().HotGameObject()->Name(), "DragIconContainer");
}

TEST_F(PointerInputSceneTest, TheReleaseThatEndsASwipeIsNoTap) {
    scene_.Press(kPlayField);
    scene_.Move(kPlayField + glm::vec2(60, 0));
    ASSERT_TRUE(SwipeComponent::Instance()->IsProcessing());
    scene_.Release(kPlayField + glm::vec2(60, 0));
    EXPECT_EQ(Reader().Taps, 0);
    EXPECT_FALSE(SwipeComponent::Instance()->IsProcessing());

    // A press that stays within the tolerance is still a tap.
    scene_.Press(kPlayField);
    // Drifts 25 pixels in a straight line (20 across, 15 down), against the 60 that started a
    // swipe above.
    scene_.Move(kPlayField + glm::vec2(20, 15));
    scene_.Release(kPlayField + glm::vec2(20, 15));
    // The total of 1 also shows that the swipe's release was not counted late.
    EXPECT_EQ(Reader().Taps, 1);
}

TEST_F(PointerInputSceneTest, HoverStateDispatchesTheExitWhenThePointerReachesAWidget) {
    vg::SceneObject& receiver = scene_.Object("Receiver");
    Input().SetHotGameObject(&receiver);
    Input().SetCurrentState(HoverState::Hover);
    scene_.Move(kPlayField + glm::vec2(5, 0));
    EXPECT_TRUE(InputTestPointerTarget::Log().empty()) << "off the widgets nothing changes";
    EXPECT_EQ(Input().CurrentState(), HoverState::Hover);

    scene_.Move(kMenuButton);
    // The exit goes to the object that was hot before, so it has to be sent before MenuButton
    // takes its place. The state drops from Hover to None in the same frame.
    EXPECT_EQ(InputTestPointerTarget::Log(), std::vector<std::string>{"Receiver.exit"});
    EXPECT_EQ(Input().CurrentState(), HoverState::None);
    ASSERT_NE(Input().HotGameObject(), nullptr);
    EXPECT_EQ(Input().HotGameObject()->Name(), "MenuButton");
}

TEST_F(PointerInputSceneTest, ASceneLoadForgetsTheHotObject) {
    scene_.Move(kMenuButton);
    // Set after the move, because reaching a widget in the Hover state resets it to None.
    Input().SetCurrentState(HoverState::Hover);
    ASSERT_NE(Input().HotGameObject(), nullptr);
    scene_.Load("pointer.json");
    EXPECT_EQ(Input().HotGameObject(), nullptr);
    EXPECT_EQ(Input().CurrentState(), HoverState::None);
}

TEST_F(PointerInputSceneTest, DispatchCallsTheInterfacesAndClicksOnlyTheObjectPressed) {
    vg::SceneObject& receiver = scene_.Object("Receiver");
    vg::SceneObject& other = scene_.Object("Other");
    Input().SetLogsEnabled(true);
    vg::log::Capture log;

    Input().OnPointerEnter(&receiver);
    EXPECT_EQ(Input().HotGameObject(), &receiver);
    Input().OnPointerOver(&receiver);
    Input().OnPointerDown(&receiver);
    // A release on another object gives it an up but no click, and does not forget the press:
    // Receiver still gets its click from the next line.
    Input().OnPointerUp(&other);
    Input().OnPointerUp(&receiver);
    Input().OnPointerExit(&receiver);
    EXPECT_EQ(Input().HotGameObject(), nullptr);

    EXPECT_EQ(
        InputTestPointerTarget::Log(),
        (std::vector<std::string>{"Receiver.enter", "Receiver.over", "Receiver.down", "Other.up",
                                  "Receiver.up", "Receiver.click", "Receiver.exit"}));
    std::vector<std::string> lines;
    for (const vg::log::Line& line : log.Lines())
        lines.push_back(line.text);
    // Six calls give seven lines, because OnPointerUp sends the click itself, after the up, when
    // the object is the one pressed.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "OnPointerEnter: Receiver", "OnPointerOver: Receiver",
                         "OnPointerDown: Receiver", "OnPointerUp: Other", "OnPointerUp: Receiver",
                         "OnPointerClick: Receiver", "OnPointerExit: Receiver"}));
}

TEST_F(PointerInputSceneTest, DispatchWritesNothingWithoutLogsAndSurvivesMissingTargets) {
    vg::SceneObject& receiver = scene_.Object("Receiver");
    vg::log::Capture log;
    Input().OnPointerDown(&receiver);
    Input().OnPointerUp(&receiver);
    Input().OnPointerEnter(nullptr);
    Input().OnPointerUp(nullptr);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(InputTestPointerTarget::Log(),
              (std::vector<std::string>{"Receiver.down", "Receiver.up", "Receiver.click"}));

    // The object pressed is gone: its release elsewhere is no click.
    Input().OnPointerDown(&receiver);
    scene_.World().Destroy(receiver);
    // The object goes at the end of the frame; without this frame it would still exist at the
    // release below.
    scene_.Frame();
    InputTestPointerTarget::Log().clear();
    Input().OnPointerUp(&scene_.Object("Other"));
    EXPECT_EQ(InputTestPointerTarget::Log(), std::vector<std::string>{"Other.up"});
}

TEST_F(PointerInputSceneTest, TimestampIsUtcHoursMinutesSecondsAndMilliseconds) {
    const std::string stamp = Pointer2DGameInput::GetTimestamp();
    // Accepts "23:59:59.999: " and refuses an hour of 24; the colon and the space at the end are
    // part of the stamp.
    EXPECT_TRUE(std::regex_match(stamp, std::regex(R"(([01]\d|2[0-3]):[0-5]\d:[0-5]\d\.\d{3}: )")))
        << stamp;
}

TEST(PointerInputSceneTestWithoutUIController, AWidgetStillBlocksTheTapButNothingIsHot) {
    InputScene scene;
    scene.Load("pointer_without_ui_controller.json");
    const glm::vec2 banner{100, 670};
    scene.Move(banner);
    scene.Tap(banner);
    Pointer2DGameInput& input = *Pointer2DGameInput::Instance();
    // Blocking the tap does not depend on the UI controller, while the hot object does: OnGui is
    // true on the banner and both pointers below are null.
    EXPECT_TRUE(input.OnGui());
    EXPECT_EQ(input.HotGameObject(), nullptr);
    EXPECT_EQ(input.GraphicsRaycaster(), nullptr);
    EXPECT_EQ(scene.Object("Reader").GetComponent<test::InputTestTapReader>()->Taps, 0);
}

}  // namespace
}  // namespace veldgrim
