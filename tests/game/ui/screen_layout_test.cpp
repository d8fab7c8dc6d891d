/*
 * Drives the shipped menu, the walking and camera demos and the map with taps, keys and waits,
 * then measures their layout at five screen sizes. ExpectTidy carries most of the work: the test
 * brings the interface into a state, and ExpectTidy takes that state through each size, running a
 * frame after each change so that bounds and raycasts belong to the new size. It puts the earlier
 * size back at its end, so the next tap meets the layout the test began with. The menu and demo
 * suites repeat this per text language, while the map is checked in English with a fresh world for
 * each size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/surface.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/map_scene_logic.hpp"
#include "tests/game/ui/ui_scene.hpp"
#include "tests/support/param_names.hpp"

namespace veldgrim {
namespace {

using test::TapWidget;
using test::UiWorld;

// The screen shapes the game is played at: 16:9, 4:3 (two sizes), small 16:9, 2:1.
const std::vector<glm::ivec2> kScreens = {
    {1280, 720}, {1024, 768}, {800, 600}, {960, 540}, {1440, 720}};

// The slack makes two rectangles share more than half a pixel on both axes before they count as
// overlapping. If one ends at x = 100, a neighbour starting at 99.6 passes (100.1 is not below
// 100), while one starting at 99 overlaps (99.5 is).
bool Overlap(const vg::ScreenRectF& a, const vg::ScreenRectF& b) {
    constexpr float kSlack = 0.5f;  // edges that merely touch are fine
    return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width &&
           a.y + kSlack < b.y + b.height && b.y + kSlack < a.y + a.height;
}

// The relative luminance of the WCAG contrast rules: each sRGB channel, in 0 to 1, is made linear
// before weighting, since averaging the raw values would misjudge how bright a colour looks. The
// weights add up to 1, so white gives 1 and black 0; a grey of 0.5 gives about 0.214.
float Luminance(glm::vec3 c) {
    auto lin = [](float v) {
        return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

float Contrast(glm::vec3 a, glm::vec3 b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The colour in the middle of a button's picture, as drawn.
glm::vec3 FaceOf(const vg::Image& image) {
    // The tint alone is the face when the image has no sprite; its alpha is dropped.
    glm::vec3 face = glm::vec3(image.Color);
    if (const auto& sprite = image.Sprite) {
        const vg::IntRect& r = sprite->Rect();
        // The sprite may be a part of a larger texture, so the middle is counted from its
        // rectangle's corner: x = 10 with width 20 samples column 20. One pixel stands for the
        // whole face, so a pattern or icon in the middle would sway the contrast check.
        const vg::Rgba8 p = sprite->Texture().Pixel(r.x + r.width / 2, r.y + r.height / 2);
        // Bytes are scaled to 0 to 1 to match the tint, which multiplies the texture channel by
        // channel.
        face *= glm::vec3(p.r, p.g, p.b) / 255.0f;
    }
    return face;
}

// An object counts as within itself, which lets a raycast hit on the button or on its label serve
// equally. A null object gives false.
bool Within(const vg::SceneObject* object, const vg::SceneObject& ancestor) {
    for (; object; object = object->GetTransform().Parent())
        if (object == &ancestor) return true;
    return false;
}

// A label that only informs (the version) lies on no widget that shows on the canvas: a button,
// a text or a picture, short of the full-screen backdrops.
void ExpectClearOfTheMenu(UiWorld& ui, vg::SceneObject& canvasObject, const std::string& name) {
    vg::SceneObject& label = ui.Object(name);
    const vg::ScreenRectF own = label.GetComponent<vg::RectTransform>()->ScreenBounds();
    const glm::ivec2 screen = ui.World().App().ScreenSize();
    for (vg::SceneObject* object : ui.World().AllObjects()) {
        // The label is skipped because it would always overlap itself.
        if (object == &label || !object->ActiveInHierarchy() || !Within(object, canvasObject))
            continue;
        const vg::Graphic* graphic = object->GetComponent<vg::Graphic>();
        const auto* rect = object->GetComponent<vg::RectTransform>();
        // Near-transparent graphics are passed over, so an invisible tap area under the label is
        // no failure.
        if (!graphic || !graphic->Enabled() || !rect || graphic->Color.a < 0.01f) continue;
        if (const auto* text = object->GetComponent<vg::Text>(); text && text->Content.empty())
            continue;
        vg::ScreenRectF b = rect->ScreenBounds();
        // Only the width marks a backdrop: on a 1280 pixel screen anything 1152 or wider is
        // skipped, however low it is.
        if (b.width >= 0.9f * static_cast<float>(screen.x)) continue;
        // A scrolling text shows only inside its mask.
        if (const auto area = vg::MaskedArea(*object)) {
            // The bounds are cut down to the part inside the mask; without this, lines scrolled
            // out of view would be reported as lying on the label.
            const float x0 = std::max(b.x, static_cast<float>(area->x));
            const float y0 = std::max(b.y, static_cast<float>(area->y));
            const float x1 = std::min(b.x + b.width, static_cast<float>(area->x + area->width));
            const float y1 = std::min(b.y + b.height, static_cast<float>(area->y + area->height));
            // Nothing is left after the cut, so the object is scrolled wholly out of its mask.
            if (x1 <= x0 || y1 <= y0) continue;
            b = {x0, y0, x1 - x0, y1 - y0};
        }
        EXPECT_FALSE(Overlap(own, b)) << name << " overlaps " << object->Path();
    }
}

// Checks what a player sees of the interface canvas "UI" in its current state at every screen:
// a button is either wholly reachable or wholly hidden by a panel; the reachable ones lie on the
// screen, apart from one another, with labels that fit inside and read against the button.
void ExpectTidy(UiWorld& ui, const std::string& state) {
    vg::SceneObject& canvasObject = ui.Object("UI");
    const auto& raycaster = ui.Get<vg::GraphicRaycaster>("UI");
    vg::Application& app = ui.World().App();
    const glm::ivec2 before = app.ScreenSize();
    for (glm::ivec2 size : kScreens) {
        SCOPED_TRACE(state + " at " + std::to_string(size.x) + "x" + std::to_string(size.y));
        app.SetScreenSize(size);
        // The frame lets the interface follow the new size before any bounds are read.
        ui.Frame();
        std::vector<vg::Button*> buttons;
        for (vg::SceneObject* object : ui.World().AllObjects())
            if (object->ActiveInHierarchy() && Within(object, canvasObject))
                if (vg::Button* button = object->GetComponent<vg::Button>())
                    buttons.push_back(button);
        ASSERT_FALSE(buttons.empty());

        std::vector<vg::Button*> seen;
        for (vg::Button* button : buttons) {
            vg::SceneObject& object = button->Object();
            const vg::ScreenRectF b = object.GetComponent<vg::RectTransform>()->ScreenBounds();
            const float inset = 3;
            // The centre and four corners, set 3 pixels in so that rounding at the very edge
            // cannot miss the button. The corners catch a panel that covers only one side and
            // leaves the centre free.
            const std::vector<glm::vec2> probes = {{b.x + b.width / 2, b.y + b.height / 2},
                                                   {b.x + inset, b.y + inset},
                                                   {b.x + b.width - inset, b.y + inset},
                                                   {b.x + inset, b.y + b.height - inset},
                                                   {b.x + b.width - inset, b.y + b.height - inset}};
            int reached = 0;
            for (glm::vec2 p : probes) {
                const auto hits = raycaster.Raycast(p);
                // Only the front hit counts, since that is what would take the tap; a hit further
                // back means something lies over the button.
                if (!hits.empty() && Within(hits.front().object.Get(), object)) ++reached;
            }
            // Zero points means hidden behind a panel and five means reachable; two, say, means a
            // panel cuts across the button.
            EXPECT_TRUE(reached == 0 || reached == static_cast<int>(probes.size()))
                << object.Path() << " is partly covered (" << reached << " of 5 points reach it)";
            // Hidden buttons leave the remaining checks, because a panel may rightly lie over
            // them.
            if (reached == 0) continue;
            seen.push_back(button);
            // The right and bottom edges get half a pixel for rounding; the left and top must not
            // go below zero.
            EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.width <= size.x + 0.5f &&
                        b.y + b.height <= size.y + 0.5f)
                << object.Path() << " leaves the screen";

            const vg::Image* image = object.GetComponent<vg::Image>();
            for (vg::Text* label : object.GetComponentsInChildren<vg::Text>()) {
                if (!label->Object().ActiveInHierarchy() || !label->Enabled()) continue;
                const auto picture = label->Picture();
                // A missing picture ends ExpectTidy at once, as the size checks below dereference
                // it.
                ASSERT_TRUE(picture) << label->Object().Path();
                // The button's frame takes a few percent on each side.
                EXPECT_LE(picture->Width(), 0.9f * b.width)
                    << label->Object().Path() << " \"" << label->Content << "\" is cut off";
                // Height gets no allowance for the frame, unlike width: on a 200 by 50 button a
                // label may be 180 wide but the full 50 high.
                EXPECT_LE(picture->Height(), b.height)
                    << label->Object().Path() << " \"" << label->Content << "\" is too tall";
                if (image) {
                    // 3 to 1 is the WCAG minimum for large text.
                    EXPECT_GE(Contrast(glm::vec3(label->Color), FaceOf(*image)), 3.0f)
                        << label->Object().Path() << " does not read against its button";
                }
            }
        }
        // Starting j after i compares each pair once and never a button with itself.
        for (size_t i = 0; i < seen.size(); ++i)
            for (size_t j = i + 1; j < seen.size(); ++j)
                EXPECT_FALSE(
                    Overlap(seen[i]->Object().GetComponent<vg::RectTransform>()->ScreenBounds(),
                            seen[j]->Object().GetComponent<vg::RectTransform>()->ScreenBounds()))
                    << seen[i]->Object().Path() << " overlaps " << seen[j]->Object().Path();
        if (ui.Active("Version Label")) ExpectClearOfTheMenu(ui, canvasObject, "Version Label");
    }
    app.SetScreenSize(before);
    ui.Frame();
}

// The text languages of the game, by the code a device reports.
const std::map<std::string, std::string> kLanguages = {
    {"en", "English"}, {"pl", "Polish"},     {"de", "German"},  {"fr", "French"}, {"it", "Italian"},
    {"es", "Spanish"}, {"pt", "Portuguese"}, {"ru", "Russian"}, {"zh", "Chinese"}};

// Every code here must also be a key of kLanguages, or LanguageOf throws and the test fails.
const std::vector<const char*> kLanguageCodes = {"en", "pl", "de", "fr", "it",
                                                 "es", "pt", "ru", "zh"};

std::string LanguageOf(const std::string& code) { return kLanguages.at(code); }

// Every panel of the main menu in each text language, with a save so that both Continue and
// New game show.
class MenuLayout : public ::testing::TestWithParam<const char*> {};

// The game's title (and its subtitle, while shown) stays clear of whatever panel the menu opens.
void ExpectTitleClearOf(UiWorld& ui, const std::string& panel) {
    // The panel must already be open: its bounds are read at each size without checking that it
    // shows, while a title that is hidden is skipped.
    vg::Application& app = ui.World().App();
    const glm::ivec2 before = app.ScreenSize();
    for (glm::ivec2 size : kScreens) {
        app.SetScreenSize(size);
        ui.Frame();
        for (const char* title : {"Game Title", "Subtitle"}) {
            if (!ui.Active(title)) continue;
            EXPECT_FALSE(Overlap(ui.Get<vg::RectTransform>(title).ScreenBounds(),
                                 ui.Get<vg::RectTransform>(panel).ScreenBounds()))
                << title << " overlaps " << panel << " at " << size.x << "x" << size.y;
        }
    }
    app.SetScreenSize(before);
    ui.Frame();
}

TEST_P(MenuLayout, TheMainMenuAndItsPanelsStayTidyAtEveryScreenShape) {
    UiWorld ui(GetParam(), VELDGRIM_DATA_DIR);
    // Progress is stored before the menu loads, so that the menu finds it and offers Continue, as
    // asserted below.
    test::StoreProgress(ui, 2);
    ASSERT_TRUE(ui.World().Scenes().LoadSceneNow(0));
    ui.Seconds(15);  // past the splash screens
    ASSERT_TRUE(ui.Active("Continue"));
    // Guards the rest of the test: with the wrong language in force, the layouts would pass or
    // fail for texts other than those meant.
    ASSERT_EQ(ui.Localization().CurrentLanguage(), LanguageOf(GetParam()));
    ExpectTidy(ui, "menu");

    TapWidget(ui, "Settings");
    ASSERT_TRUE(ui.Active("SettingsPanel"));
    ExpectTidy(ui, "settings");
    ExpectTitleClearOf(ui, "SettingsPanel");
    // Each panel is closed before the next button is tapped, since an open panel could cover the
    // menu's buttons.
    ui.Key("Escape");

    TapWidget(ui, "Language");
    ASSERT_TRUE(ui.Active("LanguagePanel"));
    ExpectTidy(ui, "language");
    ExpectTitleClearOf(ui, "LanguagePanel");
    ui.Key("Escape");
    ASSERT_FALSE(ui.Active("LanguagePanel"));

    TapWidget(ui, "New Game");
    ASSERT_TRUE(ui.Active("NewGameBox"));
    ExpectTidy(ui, "new game question");
    ExpectTitleClearOf(ui, "NewGameBox");
    ui.Key("Escape");

    TapWidget(ui, "Credits");
    // The credits are given time to come in here, and the side panel to return after Escape,
    // before either is checked.
    ui.Seconds(1.1f);
    ASSERT_TRUE(ui.Active("CreditsPanel"));
    ExpectTidy(ui, "credits");
    ExpectTitleClearOf(ui, "CreditsPanel");
    ui.Key("Escape");
    ui.Seconds(2.2f);
    EXPECT_TRUE(ui.Active("SidePanel"));
}

INSTANTIATE_TEST_SUITE_P(ScreenLayout, MenuLayout, ::testing::ValuesIn(kLanguageCodes),
                         test::PrintedName{});

// A running game in the shipped scene `index`, a moment after it started.
void StartIn(UiWorld& ui, int index) {
    // A failed ASSERT returns only from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop their own test too.
    ui.StartGame();
    ASSERT_TRUE(ui.World().Scenes().LoadSceneNow(index));
    ui.Seconds(2);
}

class GameLayout : public ::testing::TestWithParam<const char*> {};

// The states build on each other: the settings are opened from the pause, which stays active
// beneath them, so its caption can be compared with the panel at the end.
TEST_P(GameLayout, TheWalkingDemoAndItsPauseStayTidyAtEveryScreenShape) {
    UiWorld ui(GetParam(), VELDGRIM_DATA_DIR);
    ASSERT_NO_FATAL_FAILURE(StartIn(ui, 1));
    ASSERT_EQ(ui.Localization().CurrentLanguage(), LanguageOf(GetParam()));
    ExpectTidy(ui, "walking demo");
    ui.Key("Escape");
    ASSERT_TRUE(ui.Active("PausePanel"));
    ExpectTidy(ui, "pause");
    TapWidget(ui, "Pause Settings");
    ASSERT_TRUE(ui.Active("SettingsPanel"));
    ExpectTidy(ui, "pause settings");
    // The pause's caption stays above the settings panel opened under it.
    for (glm::ivec2 size : kScreens) {
        // No size is restored after this loop, because the world ends with the test.
        ui.World().App().SetScreenSize(size);
        ui.Frame();
        EXPECT_FALSE(Overlap(ui.Get<vg::RectTransform>("PausedText").ScreenBounds(),
                             ui.Get<vg::RectTransform>("SettingsPanel").ScreenBounds()))
            << size.x << "x" << size.y;
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenLayout, GameLayout, ::testing::ValuesIn(kLanguageCodes),
                         test::PrintedName{});

class CameraDemoLayout : public ::testing::TestWithParam<const char*> {};

TEST_P(CameraDemoLayout, TheCameraDemosButtonsStayTidyAtEveryScreenShape) {
    UiWorld ui(GetParam(), VELDGRIM_DATA_DIR);
    ASSERT_NO_FATAL_FAILURE(StartIn(ui, 2));
    ASSERT_EQ(ui.Localization().CurrentLanguage(), LanguageOf(GetParam()));
    ExpectTidy(ui, "camera demo");
}

INSTANTIATE_TEST_SUITE_P(ScreenLayout, CameraDemoLayout, ::testing::ValuesIn(kLanguageCodes),
                         test::PrintedName{});

// The map's camera is sized when the menu starts: each screen shape is a run of its own.
TEST(ScreenLayout, TheMapShowsTheWholeParchmentAtEveryScreenShape) {
    for (glm::ivec2 size : kScreens) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        UiWorld ui("en", VELDGRIM_DATA_DIR);
        // The size is set before the scene loads, so that the camera is sized for it from the
        // start.
        ui.World().App().SetScreenSize(size);
        ASSERT_TRUE(ui.World().Scenes().LoadSceneNow(0));
        ui.Seconds(15);
        TapWidget(ui, "Map");
        ui.Seconds(6);
        MapSceneLogic* map = MapSceneLogic::Instance();
        // The map must exist and be visible before its camera is read.
        ASSERT_TRUE(map && map->IsVisible());
        const vg::Camera& camera = *map->Camera;
        const vg::Bounds parchment = ui.Get<vg::SpriteRenderer>("Parchment").GetBounds();
        // Viewport coordinates run from 0 to 1 across the view, so two opposite corners within
        // that range show that the sheet fits in both width and height; the thousandth allows for
        // float rounding.
        for (glm::vec3 corner : {parchment.Min(), parchment.Max()}) {
            const glm::vec3 v = camera.WorldToViewportPoint(corner);
            EXPECT_TRUE(v.x >= -0.001f && v.x <= 1.001f && v.y >= -0.001f && v.y <= 1.001f)
                << "a parchment corner lies outside the view at (" << v.x << ", " << v.y << ")";
        }
    }
}

}  // namespace
}  // namespace veldgrim
