/*
 * Builds small UI worlds, renders them and checks single pixels, pixel counts or a text's own
 * picture. The WidgetDrawing fixture puts a button, its label and a title on a 400 by 300 canvas;
 * its tests change colour, state or order and call Render to look again, while the other tests
 * build worlds of their own. Boxes are given with y up from the bottom and pixels are read with y
 * down from the top, so every expected spot is a converted one.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "ui_fixture.hpp"

using namespace vg;
using namespace vg::test;

namespace {

// Pixels of `frame` inside a screen rectangle that pass a test.
template <class Pred>
int CountPixels(const Surface& frame, ScreenRectF r, Pred pred) {
    // Edges are cut to whole pixels, with right and bottom left out: {60, 235, 80, 30} covers
    // columns 60 to 139 and rows 235 to 264. Nothing is clipped to the frame, so the rectangle
    // must lie inside it.
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
            if (pred(frame.Pixel(x, y))) ++n;
    return n;
}

bool White(Rgba8 p) { return p.r > 200 && p.g > 200 && p.b > 200; }
bool Red(Rgba8 p) { return p.r > 180 && p.g < 70 && p.b < 70; }

Text& AddText(UiWorld& ui, SceneObject& parent, const std::string& name, Box box,
              const std::string& content, int size) {
    RectTransform& rect = ui.AddRect(parent, name, box);
    auto* text = rect.Object().AddComponent<Text>();
    text->Content = content;
    text->FontSize = size;
    return *text;
}

class WidgetDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        button = &ui.AddImage(canvas, "Button", {{20, 20}, {160, 60}});
        button->Color = {0.2f, 0.4f, 0.8f, 1.0f};
        button->Object().AddComponent<Button>();
        label = &AddText(ui, button->Object(), "Label", {{0, 0}, {160, 60}}, "Play", 28);
        label->Alignment = TextAnchor::MiddleCenter;
        title = &AddText(ui, canvas, "Title", {{0, 220}, {400, 60}},
                         "<color=#ff0000>Veldgrim</color>", 36);
    }
    const Surface& Render() { return Renderer::Of(ui.world()).Render(); }

    UiWorld ui{{400, 300}};
    SceneObject& canvas = ui.AddCanvas("Canvas");
    Image* button = nullptr;
    Text* label = nullptr;
    Text* title = nullptr;
    // Screen rectangles (y down) of the button and the title.
    const ScreenRectF buttonRect{20, 220, 160, 60};
    // The title's box spans 220 to 280 counted from the bottom, so its top row is 300 - 280 = 20.
    const ScreenRectF titleRect{0, 20, 400, 60};
};

TEST_F(WidgetDrawing, AScreenshotShowsTheButtonItsLabelAndTheTitle) {
    const Surface& frame = Render();
    ASSERT_EQ(frame.Size(), glm::ivec2(400, 300));
    // Five pixels in from the left and bottom edges is clear of the centred label, so the plain
    // face shows: 0.2, 0.4 and 0.8 times 255 are 51, 102 and 204.
    EXPECT_EQ(frame.Pixel(25, 275), Rgba8(51, 102, 204, 255)) << "button corner";
    EXPECT_EQ(frame.Pixel(300, 150), Rgba8(0, 0, 0, 255)) << "nothing drawn there";
    // The label's white glyphs sit in the middle of the button, not at its edges.
    EXPECT_GT(CountPixels(frame, {60, 235, 80, 30}, White), 40);
    EXPECT_EQ(CountPixels(frame, {20, 220, 30, 60}, White), 0);
    // The title is red, inside its rectangle, hanging from its top edge.
    EXPECT_GT(CountPixels(frame, {0, 20, 400, 45}, Red), 100);
    EXPECT_EQ(CountPixels(frame, {0, 90, 400, 120}, Red), 0);
}

TEST_F(WidgetDrawing, GroupsFadeAndStateTintsDarken) {
    // A group on the canvas object also fades the button below it: 51, 102, 204 halved is 25.5,
    // 51, 102, and the first rounds up to 26.
    canvas.AddComponent<CanvasGroup>()->Alpha = 0.5f;
    EXPECT_EQ(Render().Pixel(25, 275), Rgba8(26, 51, 102, 255));  // half over black
    canvas.GetComponent<CanvasGroup>()->Alpha = 0;
    EXPECT_EQ(CountPixels(Render(), {0, 0, 400, 300}, [](Rgba8 p) { return p.r + p.g + p.b > 0; }),
              0);
    // Full alpha again, or the fade would mix into the tints compared next.
    canvas.GetComponent<CanvasGroup>()->Alpha = 1;
    ui.Press({100, 250});
    Rgba8 pressed = Render().Pixel(25, 275);
    EXPECT_EQ(pressed, ToRgba8(glm::vec4(glm::vec3(0.2f, 0.4f, 0.8f) * 0.78f, 1.0f)));
    ui.Release({100, 250});
    button->Object().GetComponent<Button>()->Interactable = false;
    EXPECT_NE(Render().Pixel(25, 275), Rgba8(51, 102, 204, 255)) << "disabled look";
}

TEST_F(WidgetDrawing, LaterCanvasesAndSiblingsDrawOnTop) {
    SceneObject& popup = ui.AddCanvas("Popup", 10);
    Image& cover = ui.AddImage(popup, "Cover", {{0, 0}, {100, 300}});
    cover.Color = {0, 1, 0, 1};
    // Columns 150 to 249 overlap the button's 20 to 179, so column 160 tells which sibling came
    // last; the popup's cover ends at column 99 and stays out of it.
    ui.AddImage(canvas, "Late", {{150, 0}, {100, 300}}).Color = {1, 1, 0, 1};
    const Surface& frame = Render();
    EXPECT_EQ(frame.Pixel(25, 275), Rgba8(0, 255, 0, 255)) << "higher sort order on top";
    EXPECT_EQ(frame.Pixel(160, 275), Rgba8(255, 255, 0, 255)) << "later sibling on top";
}

TEST_F(WidgetDrawing, AMissingFontIsOneErrorAndNoText) {
    log::Capture capture;
    title->Font = "/no/such/font.ttf";
    const Surface& frame = Render();
    EXPECT_EQ(CountPixels(frame, titleRect, Red), 0);
    // Drawing again with the same bad path must log nothing more, so the count below is still one.
    Render();
    EXPECT_EQ(capture.Count("/no/such/font.ttf"), 1u);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "/no/such/font.ttf"));
    EXPECT_GT(CountPixels(frame, {60, 235, 80, 30}, White), 40) << "other text still drawn";
}

SpritePtr TwoColourSprite(const std::string& name, int width, int height) {
    // The first half (left, or top) red, the second green.
    auto texture = std::make_shared<Surface>(width, height, Rgba8(0, 255, 0, 255));
    // One side must be 1: 2 by 1 gives red left and green right, 1 by 2 red top and green bottom.
    // With both larger, just the top left quarter would turn red.
    for (int y = 0; y < (height > 1 ? height / 2 : height); ++y)
        for (int x = 0; x < (width > 1 ? width / 2 : width); ++x)
            texture->SetPixel(x, y, Rgba8(255, 0, 0, 255));
    return std::make_shared<Sprite>(name, texture);
}

TEST(WidgetImage, SpritesKeepTheirShapeAndRawImagesShowTheirUVRectangle) {
    UiWorld ui({400, 300});
    SceneObject& canvas = ui.AddCanvas("Canvas");
    Image& image = ui.AddImage(canvas, "Wide", {{0, 0}, {100, 100}});
    image.Sprite = TwoColourSprite("Wide", 2, 1);
    image.PreserveAspect = true;
    RectTransform& rawRect = ui.AddRect(canvas, "Tall", {{200, 0}, {100, 100}});
    auto* raw = rawRect.Object().AddComponent<RawImage>();
    raw->Texture = TwoColourSprite("Tall", 1, 2);
    // Here y is measured from the bottom edge, so this picks the green row, which must fill the
    // whole box without any red blending in.
    raw->UVRect = {0, 0, 1, 0.5f};  // the lower half of the picture

    const Surface& frame = Renderer::Of(ui.world()).Render();
    // Screen rows 200…300 hold both; the wide picture is 50 high, centred: rows 225…275.
    EXPECT_EQ(frame.Pixel(10, 210), Rgba8(0, 0, 0, 255)) << "letterbox above";
    EXPECT_EQ(frame.Pixel(10, 250), Rgba8(255, 0, 0, 255));
    EXPECT_EQ(frame.Pixel(90, 250), Rgba8(0, 255, 0, 255));
    EXPECT_EQ(frame.Pixel(10, 290), Rgba8(0, 0, 0, 255)) << "letterbox below";
    EXPECT_EQ(CountPixels(frame, {200, 200, 100, 100}, Red), 0);
    EXPECT_EQ(CountPixels(frame, {200, 200, 100, 100},
                          [](Rgba8 p) { return p == Rgba8(0, 255, 0, 255); }),
              100 * 100);
}

TEST(WidgetText, WrapsToTheRectangleAndGrowsWithSizeMarkup) {
    UiWorld ui({800, 600});
    SceneObject& canvas = ui.AddCanvas("Canvas");
    Text& text = AddText(ui, canvas, "Caption", {{0, 0}, {600, 100}},
                         "the quick brown fox jumps over the lazy dog", 20);
    auto wide = text.Picture();
    ASSERT_TRUE(wide && !wide->Empty());
    text.Rect()->SizeDelta.x = 120;
    auto narrow = text.Picture();
    EXPECT_LE(narrow->Width(), 120);
    EXPECT_GE(narrow->Height(), 3 * wide->Height());
    // With wrapping off the 120 width no longer matters, so the size is that of the single line
    // made at 600.
    text.Wrap = false;
    EXPECT_EQ(text.Picture()->Size(), wide->Size());

    text.Content = "big";
    int plain = text.Picture()->Height();
    text.Content = "<size=40>big</size>";
    EXPECT_GE(text.Picture()->Height(), plain * 3 / 2);
    // Wrapping is still off, so all 19 characters, tags included, stay on one line and run past
    // 100 pixels.
    text.RichText = false;
    EXPECT_GT(text.Picture()->Width(), 100) << "markup shown as typed";
}

TEST(WidgetText, ABoxSeenBeforeGetsItsOwnPictureBackAndAnyOtherChangeRendersAnew) {
    UiWorld ui({800, 600});
    SceneObject& canvas = ui.AddCanvas("Canvas");
    Text& text = AddText(ui, canvas, "Caption", {{0, 0}, {600, 100}},
                         "the quick brown fox jumps over the lazy dog", 20);
    const auto wide = text.Picture();
    text.Rect()->SizeDelta.x = 120;
    const auto narrow = text.Picture();
    // Switching back and forth would fail if just the latest picture were kept. The handles are
    // compared, not the contents, so an equal picture rendered anew would not do.
    for (int shape = 0; shape < 3; ++shape) {
        text.Rect()->SizeDelta.x = 600;
        EXPECT_EQ(text.Picture(), wide);
        text.Rect()->SizeDelta.x = 120;
        EXPECT_EQ(text.Picture(), narrow);
    }
    text.Content = "the quick brown fox";
    EXPECT_NE(text.Picture(), narrow);
    EXPECT_LT(text.Picture()->Height(), narrow->Height());
    // Once the full sentence returns, text and width match `narrow` and just the font size
    // differs; a lookup that ignored the size would hand back the larger picture.
    text.FontSize = 10;
    text.Content = "the quick brown fox jumps over the lazy dog";
    EXPECT_LT(text.Picture()->Height(), narrow->Height()) << "the kept 20-point picture served";
}

TEST(WidgetText, GlyphsFollowTheCanvasScale) {
    UiWorld ui({1600, 1200});
    SceneObject& canvasObject = ui.AddCanvas("Canvas");
    Canvas& canvas = *canvasObject.GetComponent<Canvas>();
    Text& text = AddText(ui, canvasObject, "Caption", {{0, 0}, {400, 100}}, "Scale", 20);
    int atOne = text.Picture()->Height();
    canvas.ScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas.ReferenceResolution = {800, 600};  // scale 2
    // 1600 / 800 and 1200 / 600 both give 2, so either axis leads to the same scale; two pixels
    // are allowed for rounding.
    EXPECT_NEAR(text.Picture()->Height(), 2 * atOne, 2);
}

}  // namespace
