/*
 * Checks where rectangles end up on the screen after anchors, pivots, scale, rotation, canvas
 * scaling and layout groups have been applied. A test builds a UI world, sets the fields of a
 * rectangle and compares its screen bounds with numbers worked out by hand. Positions inside the
 * canvas run up from the bottom-left, while screen bounds have y down and start at the top-left
 * corner, so the expected values flip y. Plain rectangles follow changed fields at once, whereas
 * the layout groups place their children when a frame runs or Rebuild is called.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/ui/layout_group.hpp"
#include "ui_fixture.hpp"

using namespace vg;
using namespace vg::test;

namespace {

void ExpectRect(const ScreenRectF& r, float x, float y, float w, float h, const std::string& what) {
    EXPECT_NEAR(r.x, x, 1e-3f) << what;
    EXPECT_NEAR(r.y, y, 1e-3f) << what;
    EXPECT_NEAR(r.width, w, 1e-3f) << what;
    EXPECT_NEAR(r.height, h, 1e-3f) << what;
}

// One placement and the rectangle it should give. `expected` is a plain function pointer, so the
// lambdas in the table cannot capture and get the screen size as arguments instead.
struct RectCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    // Expected screen rectangle (pixels, y down) for a W×H screen.
    ScreenRectF (*expected)(float W, float H);
};

const RectCase kRectCases[] = {
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {100, 50},
     [](float W, float H) {
         return ScreenRectF{W / 2 - 50, H / 2 - 25, 100, 50};
     }},
    {"top-right corner, inset",
     {1, 1},
     {1, 1},
     {1, 1},
     {-70, -10},
     {200, 80},
     [](float W, float) {
         // The pivot is the top-right corner, 70 left of the screen's right edge and 10 below its
         // top, so the left side is at W - 70 - 200.
         return ScreenRectF{W - 270, 10, 200, 80};
     }},
    {"stretched with margins",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-20, -40},
     [](float W, float H) {
         // With anchors apart the size is their distance plus the size delta: W - 20 leaves a
         // margin of 10 left and right, H - 40 one of 20 above and below.
         return ScreenRectF{10, 20, W - 20, H - 40};
     }},
    {"bottom strip",
     {0, 0},
     {1, 0},
     {0.5f, 0},
     {0, 30},
     {-100, 60},
     [](float W, float H) {
         // Stretched in x only. The lower edge is 30 above the screen's bottom and the height is
         // 60, so the top is at H - 90.
         return ScreenRectF{50, H - 90, W - 100, 60};
     }},
    {"pivot at top-left of an inner anchor",
     {0.25f, 0.75f},
     {0.25f, 0.75f},
     {0, 1},
     {10, -5},
     {40, 40},
     [](float W, float H) {
         // The anchor's 0.75 counts from the bottom and so is H / 4 from the top; the offset of -5
         // moves down by 5.
         return ScreenRectF{W / 4 + 10, H / 4 + 5, 40, 40};
     }},
};

TEST(WidgetRect, AnchorsPivotAndOffsetsPlaceTheRectangleOnAnyScreen) {
    for (glm::ivec2 screen : {glm::ivec2(800, 600), glm::ivec2(1280, 720)}) {
        UiWorld ui(screen);
        SceneObject& canvas = ui.AddCanvas("Canvas");
        for (const RectCase& c : kRectCases) {
            RectTransform& rect = ui.AddRect(canvas, c.name, {{0, 0}, {0, 0}});
            rect.AnchorMin = c.anchorMin;
            rect.AnchorMax = c.anchorMax;
            rect.Pivot = c.pivot;
            rect.AnchoredPosition = c.position;
            rect.SizeDelta = c.sizeDelta;
            ScreenRectF want =
                c.expected(static_cast<float>(screen.x), static_cast<float>(screen.y));
            ExpectRect(rect.ScreenBounds(), want.x, want.y, want.width, want.height,
                       std::string(c.name) + " at " + std::to_string(screen.x));
        }
    }
}

TEST(WidgetRect, ChildrenFollowTheParentsScaleAndPivot) {
    UiWorld ui({800, 600});
    SceneObject& canvas = ui.AddCanvas("Canvas");
    RectTransform& parent = ui.AddRect(canvas, "Parent", {{0, 0}, {200, 100}});
    parent.AnchorMin = parent.AnchorMax = parent.Pivot = glm::vec2(0.5f);
    parent.AnchoredPosition = glm::vec2(0.0f);
    // Doubles 200×100 to 400×200 about the centre pivot at (400, 300), so the parent spans x 200
    // to 600 and y 200 to 400.
    parent.SetLocalScale({2, 2, 1});
    RectTransform& child = ui.AddRect(parent.Object(), "Child", {{10, 10}, {20, 20}});
    ExpectRect(parent.ScreenBounds(), 200, 200, 400, 200, "parent");
    // Bottom-left of the parent is (200, 400) on the screen; the child sits 20 px in from it.
    ExpectRect(child.ScreenBounds(), 220, 340, 40, 40, "child");
    // A plain object in between takes its parent's rectangle.
    SceneObject& group = ui.world().CreateObject("Group", &parent.Object());
    RectTransform& grandchild = ui.AddRect(group, "Grandchild", {{10, 10}, {20, 20}});
    ExpectRect(grandchild.ScreenBounds(), 220, 340, 40, 40, "through a plain object");
}

TEST(WidgetRect, SetSizeAndPointConversionsRoundTrip) {
    UiWorld ui({800, 600});
    SceneObject& canvas = ui.AddCanvas("Canvas");
    RectTransform& rect = ui.AddRect(canvas, "Bar", {{0, 0}, {0, 0}});
    rect.AnchorMin = {0, 0};
    rect.AnchorMax = {1, 0};  // stretched horizontally
    rect.SetSize({300, 50});
    EXPECT_EQ(rect.Size(), glm::vec2(300, 50));
    // The parent is 800 wide and the anchors span all of it, so 300 needs a delta of 300 - 800; in
    // y they coincide and the delta is the height itself.
    EXPECT_EQ(rect.SizeDelta, glm::vec2(-500, 50));

    // Put a small icon's pivot under a screen point, as a dragged picture does.
    RectTransform& icon = ui.AddRect(canvas, "Icon", {{0, 0}, {10, 10}});
    icon.Pivot = glm::vec2(0.5f);
    glm::vec2 anchored;
    ASSERT_TRUE(icon.AnchoredPositionAt({123, 456}, anchored));
    icon.AnchoredPosition = anchored;
    ExpectRect(icon.ScreenBounds(), 118, 451, 10, 10, "icon under the finger");

    glm::vec2 local;
    ASSERT_TRUE(icon.ScreenToLocalPoint({125, 450}, local));
    EXPECT_NEAR(local.x, 2, 1e-4f);
    EXPECT_NEAR(local.y, 6, 1e-4f);  // y up: above the pivot
}

TEST(WidgetRect, ZeroScaleHasNoAreaAndNoPointConversion) {
    UiWorld ui({800, 600});
    SceneObject& canvas = ui.AddCanvas("Canvas");
    RectTransform& rect = ui.AddRect(canvas, "Popping", {{100, 100}, {50, 50}});
    rect.SetLocalScale({0, 0, 1});  // an icon that has not popped in yet
    glm::vec2 local;
    // At full scale the box covers x 100 to 150 and y 450 to 500, so this point would be inside; a
    // zero scale has no inverse to map it back.
    EXPECT_FALSE(rect.ScreenToLocalPoint({110, 480}, local));
    EXPECT_FALSE(rect.ContainsScreenPoint({110, 480}));
}

TEST(WidgetRect, RotationTurnsTheRectangleAboutItsPivot) {
    UiWorld ui({800, 600});
    SceneObject& canvas = ui.AddCanvas("Canvas");
    RectTransform& bar = ui.AddRect(canvas, "Bar", {{0, 0}, {200, 20}});
    bar.AnchorMin = bar.AnchorMax = bar.Pivot = glm::vec2(0.5f);
    bar.AnchoredPosition = glm::vec2(0.0f);
    bar.GetTransform().SetLocalEulerAngles({0, 0, 90});
    ExpectRect(bar.ScreenBounds(), 390, 200, 20, 200, "standing up");
    // The bar now covers x 390 to 410 and y 200 to 400. This point is inside because of the turn;
    // the next one would be inside without it.
    EXPECT_TRUE(bar.ContainsScreenPoint({400, 210}));
    EXPECT_FALSE(bar.ContainsScreenPoint({480, 300}));
}

struct ScaleCase {
    glm::ivec2 screen;
    float match;
    float expectedScale;
};

TEST(WidgetRect, ScaleWithScreenSizeBlendsWidthAndHeight) {
    // Match 0 takes the width ratio, 1 the height ratio. Between them the blend is geometric: 1600
    // / 800 = 2 and 900 / 600 = 1.5 give the square root of 3, about 1.732, not the mean 1.75.
    const ScaleCase cases[] = {
        {{800, 600}, 0.0f, 1.0f},        {{1600, 900}, 0.0f, 2.0f}, {{1600, 900}, 1.0f, 1.5f},
        {{1600, 900}, 0.5f, 1.7320508f}, {{1600, 300}, 0.5f, 1.0f}, {{400, 600}, 0.0f, 0.5f},
    };
    for (const ScaleCase& c : cases) {
        UiWorld ui(c.screen);
        SceneObject& canvasObject = ui.AddCanvas("Canvas");
        Canvas& canvas = *canvasObject.GetComponent<Canvas>();
        canvas.ScaleMode = CanvasScaleMode::ScaleWithScreenSize;
        canvas.ReferenceResolution = {800, 600};
        canvas.MatchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.Scale(), c.expectedScale, 1e-4f) << c.screen.x << "x" << c.screen.y;
        // A centred 100-unit square grows with the scale.
        RectTransform& square = ui.AddRect(canvasObject, "Square", {{0, 0}, {100, 100}});
        square.AnchorMin = square.AnchorMax = square.Pivot = glm::vec2(0.5f);
        square.AnchoredPosition = glm::vec2(0.0f);
        float side = 100 * c.expectedScale;
        ExpectRect(square.ScreenBounds(), c.screen.x / 2.0f - side / 2,
                   c.screen.y / 2.0f - side / 2, side, side, "square");
    }
}

TEST(WidgetRect, CameraCanvasCoversTheCamerasViewport) {
    UiWorld ui({800, 600});
    SceneObject& cameraObject = ui.world().CreateObject("Camera");
    auto* camera = cameraObject.AddComponent<Camera>();
    camera->ViewportRect = {0.5f, 0.0f, 0.5f, 1.0f};  // the right half
    SceneObject& canvasObject = ui.AddCanvas("Canvas");
    Canvas& canvas = *canvasObject.GetComponent<Canvas>();
    canvas.RenderMode = CanvasRenderMode::ScreenSpaceCamera;
    RectTransform& full = ui.AddRect(canvasObject, "Full", {{0, 0}, {0, 0}});
    // AnchorMin stays at the bottom-left corner, so the rectangle fills whatever area the canvas
    // covers.
    full.AnchorMax = glm::vec2(1.0f);
    full.SizeDelta = glm::vec2(0.0f);
    ExpectRect(full.ScreenBounds(), 0, 0, 800, 600, "no camera yet: the whole screen");
    canvas.WorldCamera = camera;
    ExpectRect(full.ScreenBounds(), 400, 0, 400, 600, "through the camera");
    ui.world().Destroy(cameraObject);
    // WorldCamera is not reset by the test; the canvas has to fall back by itself once the camera
    // is gone.
    ui.Frame();
    ExpectRect(full.ScreenBounds(), 0, 0, 800, 600, "camera destroyed");
}

TEST(WidgetLayout, RowCentresChildrenWithPaddingAndSpacing) {
    UiWorld ui({800, 600});
    SceneObject& canvas = ui.AddCanvas("Canvas");
    RectTransform& bar = ui.AddRect(canvas, "Bar", {{100, 100}, {300, 100}});
    auto* row = bar.Object().AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom, so 15 is the space below the children.
    row->Padding = {10, 10, 5, 15};
    row->Spacing = 5;
    row->ChildAlignment = TextAnchor::MiddleCenter;
    RectTransform& a = ui.AddRect(bar.Object(), "A", {{0, 0}, {50, 20}});
    RectTransform& hidden = ui.AddRect(bar.Object(), "Hidden", {{0, 0}, {500, 20}});
    RectTransform& b = ui.AddRect(bar.Object(), "B", {{0, 0}, {30, 20}});
    RectTransform& c = ui.AddRect(bar.Object(), "C", {{0, 0}, {40, 30}});
    c.Pivot = glm::vec2(0.5f);  // the pivot must not move the placed rectangle
    // Takes no part in the row: neither its width of 500 nor a gap for it counts, which leaves two
    // gaps between three children.
    hidden.Object().SetActive(false);
    ui.Frame();
    // Row width 50 + 30 + 40 + 2×5 = 130 inside 280: starts 75 in from the padding.
    // Padded area in y: 15 … 95 (80 high); centred children of height h sit at 15 + (80 − h)/2.
    // The bar's bottom edge is at screen y 500.
    ExpectRect(a.ScreenBounds(), 185, 500 - 45 - 20, 50, 20, "A");
    // A starts at 100 + 10 + 75 = 185, B at 185 + 50 + 5 = 240 and C at 240 + 30 + 5 = 275.
    ExpectRect(b.ScreenBounds(), 240, 500 - 45 - 20, 30, 20, "B");
    ExpectRect(c.ScreenBounds(), 275, 500 - 40 - 30, 40, 30, "C");
}

TEST(WidgetLayout, ColumnRunsTopDownFromTheUpperLeftAndRebuildsWhenChildrenChange) {
    UiWorld ui({800, 600});
    SceneObject& canvas = ui.AddCanvas("Canvas");
    RectTransform& panel = ui.AddRect(canvas, "Panel", {{0, 0}, {200, 300}});
    auto* column = panel.Object().AddComponent<VerticalLayoutGroup>();
    column->Padding = {4, 0, 6, 0};
    column->Spacing = 2;
    RectTransform& first = ui.AddRect(panel.Object(), "First", {{0, 0}, {100, 40}});
    RectTransform& second = ui.AddRect(panel.Object(), "Second", {{0, 0}, {80, 50}});
    ui.Frame();
    // The panel spans screen y 300 … 600.
    ExpectRect(first.ScreenBounds(), 4, 306, 100, 40, "first");
    // First starts 6 below the panel's top at 306, and Second follows at 306 + 40 + 2 = 348.
    ExpectRect(second.ScreenBounds(), 4, 348, 80, 50, "second");
    second.GetTransform().SetSiblingIndex(0);
    // Applies the new order at once, without a frame: Second takes 306 and First moves to 306 + 50
    // + 2 = 358.
    column->Rebuild();
    ExpectRect(second.ScreenBounds(), 4, 306, 80, 50, "second moved first");
    ExpectRect(first.ScreenBounds(), 4, 358, 100, 40, "first moved down");
}

}  // namespace
