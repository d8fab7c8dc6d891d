/*
 * Asks the event system which widgets lie under a screen point and checks the list and its order,
 * topmost first. The tests stack overlapping images and then vary what decides a hit: sibling and
 * parent order, canvas plane and sort order, flags that take a widget out, and canvas groups. Two
 * further tests cover how nested groups combine their state and how the hovered widget follows
 * pointer moves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "ui_fixture.hpp"

using namespace vg;
using namespace vg::test;
using ::testing::ElementsAre;

namespace {

// Names of the widgets under a screen point, in the order RaycastAll reports them.
std::vector<std::string> HitNames(UiWorld& ui, glm::vec2 at) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : EventSystem::Of(ui.world()).RaycastAll(at))
        names.push_back(hit.object->Name());
    return names;
}

// Screen y of a canvas-unit y on a 600 px high screen.
constexpr float Down(float y) { return 600 - y; }

TEST(EventSystemRaycast, LaterSiblingsAndChildrenAreOnTop) {
    UiWorld ui;
    SceneObject& canvas = ui.AddCanvas("Canvas");
    Image& back = ui.AddImage(canvas, "Back", {{0, 0}, {400, 400}});
    ui.AddImage(back.Object(), "BackChild", {{10, 10}, {100, 100}});
    ui.AddImage(canvas, "Front", {{50, 50}, {100, 100}});
    // The point is in all three images: Front is the later sibling and beats Back together with
    // Back's child.
    EXPECT_THAT(HitNames(ui, {60, Down(60)}), ElementsAre("Front", "BackChild", "Back"));
    EXPECT_THAT(HitNames(ui, {20, Down(20)}), ElementsAre("BackChild", "Back"));
    EXPECT_THAT(HitNames(ui, {300, Down(300)}), ElementsAre("Back"));
    EXPECT_TRUE(HitNames(ui, {500, Down(500)}).empty());
}

TEST(EventSystemRaycast, CanvasesByPlaneAndSortOrderNotCreationOrder) {
    UiWorld ui;
    SceneObject& top = ui.AddCanvas("Top", 5);
    SceneObject& bottom = ui.AddCanvas("Bottom", 0);
    SceneObject& camera = ui.AddCanvas("CameraPlane", 100);
    camera.GetComponent<Canvas>()->RenderMode = CanvasRenderMode::ScreenSpaceCamera;
    ui.AddImage(bottom, "OnBottom", {{0, 0}, {100, 100}});
    ui.AddImage(top, "OnTop", {{0, 0}, {100, 100}});
    ui.AddImage(camera, "OnCameraPlane", {{0, 0}, {100, 100}});
    // Overlay canvases are above camera ones whatever their sort order.
    EXPECT_THAT(HitNames(ui, {50, Down(50)}), ElementsAre("OnTop", "OnBottom", "OnCameraPlane"));
    // -1 is below Bottom's 0, so the two overlay canvases swap; the new order shows at the next
    // query, with no frame in between.
    top.GetComponent<Canvas>()->SortingOrder = -1;
    EXPECT_THAT(HitNames(ui, {50, Down(50)}), ElementsAre("OnBottom", "OnTop", "OnCameraPlane"));
}

TEST(EventSystemRaycast, OnlyLiveRaycastTargetsOfListeningCanvasesAreHit) {
    UiWorld ui;
    SceneObject& canvas = ui.AddCanvas("Canvas");
    ui.AddImage(canvas, "Base", {{0, 0}, {100, 100}});
    Image& label = ui.AddImage(canvas, "Label", {{0, 0}, {100, 100}});
    Image& disabled = ui.AddImage(canvas, "Disabled", {{0, 0}, {100, 100}});
    Image& hidden = ui.AddImage(canvas, "Hidden", {{0, 0}, {100, 100}});
    // Three ways to drop out of the hits, on images stacked over Base so that the query has to
    // pass through them.
    label.RaycastTarget = false;
    disabled.SetEnabled(false);
    hidden.Object().SetActive(false);
    EXPECT_THAT(HitNames(ui, {50, Down(50)}), ElementsAre("Base"));

    canvas.GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_TRUE(HitNames(ui, {50, Down(50)}).empty());
    EXPECT_FALSE(EventSystem::Of(ui.world()).IsPointerOverWidget({50, Down(50)}));
}

TEST(EventSystemRaycast, GroupsThatDoNotBlockLetThePointerThroughTheirSubtree) {
    UiWorld ui;
    SceneObject& canvas = ui.AddCanvas("Canvas");
    ui.AddImage(canvas, "Field", {{0, 0}, {400, 400}});
    Image& panel = ui.AddImage(canvas, "Panel", {{0, 0}, {200, 200}});
    ui.AddImage(panel.Object(), "Icon", {{0, 0}, {50, 50}});
    auto* group = panel.Object().AddComponent<CanvasGroup>();
    EXPECT_THAT(HitNames(ui, {10, Down(10)}), ElementsAre("Icon", "Panel", "Field"));
    // Takes Icon out along with Panel, although the group sits on Panel alone, and Field behind
    // them is hit.
    group->BlocksRaycasts = false;
    EXPECT_THAT(HitNames(ui, {10, Down(10)}), ElementsAre("Field"));
    // A disabled group has no effect.
    group->SetEnabled(false);
    EXPECT_THAT(HitNames(ui, {10, Down(10)}), ElementsAre("Icon", "Panel", "Field"));
}

TEST(EventSystemRaycast, NestedGroupsMultiplyOpacityAndAnyLockLocks) {
    UiWorld ui;
    SceneObject& canvas = ui.AddCanvas("Canvas");
    Image& outer = ui.AddImage(canvas, "Outer", {{0, 0}, {200, 200}});
    Image& inner = ui.AddImage(outer.Object(), "Inner", {{0, 0}, {100, 100}});
    auto* outerGroup = outer.Object().AddComponent<CanvasGroup>();
    auto* innerGroup = inner.Object().AddComponent<CanvasGroup>();
    outerGroup->Alpha = 0.5f;
    innerGroup->Alpha = 0.4f;
    outerGroup->Interactable = false;
    // The alphas multiply to 0.5 × 0.4 = 0.2, and the outer lock reaches the inner object although
    // its own group is not locked.
    GroupState state = GroupStateOf(inner.Object());
    EXPECT_FLOAT_EQ(state.alpha, 0.2f);
    EXPECT_FALSE(state.interactable);
    EXPECT_TRUE(state.blocksRaycasts);
    innerGroup->IgnoreParentGroups = true;
    // The state is a copy, so it has to be asked for again after the change; it now holds the
    // inner group's own values, 0.4 and unlocked.
    state = GroupStateOf(inner.Object());
    EXPECT_FLOAT_EQ(state.alpha, 0.4f);
    EXPECT_TRUE(state.interactable);
}

TEST(EventSystemRaycast, PointerOverWidgetFollowsThePointerPosition) {
    UiWorld ui;
    SceneObject& canvas = ui.AddCanvas("Canvas");
    ui.AddImage(canvas, "Button", {{0, 0}, {100, 100}});
    EventSystem& events = EventSystem::Of(ui.world());
    // Move also updates the hover, which the calls without a point below rely on.
    ui.Move({50, Down(50)});
    EXPECT_TRUE(events.IsPointerOverWidget());
    EXPECT_EQ(events.Hovered()->Name(), "Button");
    ui.Move({300, Down(300)});
    EXPECT_FALSE(events.IsPointerOverWidget());
    EXPECT_EQ(events.Hovered(), nullptr);
}

}  // namespace
