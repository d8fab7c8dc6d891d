/*
 * Checks the cursor against the real clickables of a fixture scene: first the shape chosen for
 * what lies under the pointer, then the static flags that hovering sets and clears. Both convert a
 * world point to screen pixels through the main camera, move the pointer there and run one frame
 * before looking at the result. The shape cases are plain data, each with its own change to the
 * scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/camera.hpp"
#include "game/input/cursor_controller.hpp"
#include "game/interaction/clickable_item.hpp"
#include "tests/game/interaction/interaction_scene.hpp"

namespace veldgrim {
namespace {

using test::InteractionScene;

// The pointer position is in world units. The arrange step runs after the scene has loaded and
// before the pointer moves, so its changes are in place for the frame that is checked.
struct CursorCase {
    std::string name;
    std::function<void(InteractionScene&)> arrange;
    glm::vec2 pointer;
    CursorType expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name on a
// failure instead of the raw bytes of the struct.
void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }

class ClickableCursorShapeSceneTest : public ::testing::TestWithParam<CursorCase> {};

// The cursor reads the real clickable under the pointer.
TEST_P(ClickableCursorShapeSceneTest, CursorShapeFollowsTheClickable) {
    const CursorCase& c = GetParam();
    InteractionScene scene("clickables.json");
    CursorController* cursor = CursorController::Instance();
    c.arrange(scene);
    vg::Camera& camera = *vg::Camera::Main(scene.World());
    scene.World().GetInput().PointerMove(glm::vec2(camera.WorldToScreenPoint({c.pointer, 0})));
    scene.Frames(1);
    EXPECT_EQ(cursor->ChooseCursor(camera), c.expected);
}

// Common base of the lever cases, which add one change each: an inactive reaction gives the
// inactive pick-up shape, and no highlight falls back to the action shape.
void PickUpLever(InteractionScene& s) { s.Clickable("Lever").PickUp = true; }

// The two stone cases differ only in x, 4 against 4.45: the small step leaves the widget but not
// the stone, so the widget alone accounts for the change of shape. Case names become part of the
// test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ClickableCursorShapeSceneTest,
    ::testing::Values(CursorCase{"Nothing", [](InteractionScene&) {}, {7, -4}, CursorType::Default},
                      CursorCase{"Action", [](InteractionScene&) {}, {4, 2}, CursorType::Action},
                      CursorCase{"PickUpActive", PickUpLever, {4, 2}, CursorType::PickUpActive},
                      CursorCase{"PickUpInactiveReaction",
                                 [](InteractionScene& s) {
                                     PickUpLever(s);
                                     s.Reaction("Lever").Active = false;
                                 },
                                 {4, 2},
                                 CursorType::PickUpInactive},
                      CursorCase{"NotHighlighted",
                                 [](InteractionScene& s) {
                                     PickUpLever(s);
                                     s.Clickable("Lever").HighlightCursor = false;
                                 },
                                 {4, 2},
                                 CursorType::Action},
                      // The stone lies under a widget.
                      CursorCase{"UnderAWidget",
                                 [](InteractionScene& s) { s.Clickable("Stone").PickUp = true; },
                                 {4, -1.5f},
                                 CursorType::Action},
                      CursorCase{"SameObjectBesideTheWidget",
                                 [](InteractionScene& s) { s.Clickable("Stone").PickUp = true; },
                                 {4.45f, -1.5f},
                                 CursorType::PickUpActive},
                      // Without a reaction a pick-up counts as active.
                      CursorCase{"PickUpWithoutReaction",
                                 [](InteractionScene&) {},
                                 {-7, -4},
                                 CursorType::PickUpActive}),
    [](const auto& p) { return p.param.name; });

TEST(ClickableCursorSceneTest, HoverSetsAndClearsTheCursorFlags) {
    InteractionScene scene("clickables.json");
    vg::Camera& camera = *vg::Camera::Main(scene.World());
    auto point = [&](glm::vec2 at) {
        scene.World().GetInput().PointerMove(glm::vec2(camera.WorldToScreenPoint({at, 0})));
        scene.Frames(1);
    };
    point({4, 2});
    EXPECT_TRUE(CursorController::SettingFrame);
    EXPECT_TRUE(CursorController::OnUsable) << "the action cursor flag while over it";
    // This flag and the last clickable are given values that the next move has to change.
    // Otherwise the checks below could pass on what the first move left behind.
    CursorController::SettingFrame = false;
    ClickableItem::LastClickable = ClickableItem::ItemTypeEnum::SelfUsage;
    point({7, -4});
    // Moving off an object sets this flag as well, not just moving onto one.
    EXPECT_TRUE(CursorController::SettingFrame);
    EXPECT_FALSE(CursorController::OnUsable);
    EXPECT_EQ(ClickableItem::LastClickable, ClickableItem::ItemTypeEnum::Undefined);
}

}  // namespace
}  // namespace veldgrim
