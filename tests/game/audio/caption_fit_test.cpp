// Every caption of every shipped scene and interface template, in every text language, at 16:9,
// 2:1 and 4:3, and captions and names at every caption size: it stays inside its box and its font
// has every character it shows (the Chinese texts need a CJK font, which DejaVu is not).
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/resources.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/render/surface.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/font_library.hpp"
#include "engine/ui/rect_geometry.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_controller.hpp"
#include "game/ui/localized_text.hpp"
#include "tests/playthrough/chapter_run.hpp"
#include "tests/support/scene_list.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim {
namespace {

// Both tests put captions into a fresh world, one by loading a scene and the other by
// instantiating a template, and pass it to ExpectCaptionsFit. That helper nests language, screen
// shape, caption and caption size, draws each combination and compares the picture with its box in
// pixels, then looks up each visible character in the font. The language, the screen size and the
// caption size setting are shared by the whole world, so they must be set before a caption is
// applied and measured. They are put back after the loops.
const std::vector<glm::ivec2> kScreens = {{1280, 720}, {1440, 720}, {960, 720}};

// Copies the names into a list of its own, so the caller can switch language on each pass without
// walking the service's own list.
std::vector<std::string> Languages(vg::World& world) {
    std::vector<std::string> names;
    for (const vg::LanguageInfo& info : world.Service<vg::Localization>()->AvailableLanguages())
        names.push_back(info.name);
    return names;
}

// The code points of UTF-8 text (the tables are checked to be well-formed when they load).
std::vector<std::uint32_t> CodePoints(const std::string& text) {
    std::vector<std::uint32_t> points;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte alone gives the length: 0x41 is one byte, 0xD0 two, 0xE4 three. A
        // continuation byte would count as a two-byte lead, so this relies on well-formed text.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps only the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for two, three
        // or four bytes. For E4 B8 AD the lead gives 4, the next byte makes it 0x138 and the last
        // makes it 0x4E2D.
        std::uint32_t point = length == 1 ? lead : lead & (0x3Fu >> (length - 1));
        // The size check stops a sequence cut short at the end of the text from being read past
        // it.
        for (int k = 1; k < length && i + k < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        points.push_back(point);
        i += static_cast<size_t>(length);
    }
    return points;
}

// Returns a reference, so assigning CaptionTextSize through it changes the controller's game state
// itself.
LocalSettings& Settings() { return GameController::Instance()->GetGameState().GetLocalSettings(); }

// Captions and names grow with the player's caption size; other texts keep theirs.
std::vector<CaptionSize> SizesOf(const LocalizedText& text) {
    // A text without the Caption flag is measured once per screen, a caption three times: over the
    // three screens that makes 3 and 9 measurements per language.
    if (!text.Caption) return {CaptionSize::Normal};
    return {CaptionSize::Normal, CaptionSize::Large, CaptionSize::Largest};
}

// Checks every caption now in the world, in every language and at every screen shape.
void ExpectCaptionsFit(test::ChapterRun& run, const std::string& where) {
    vg::World& world = run.World();
    vg::Localization& localization = *world.Service<vg::Localization>();
    // Gathered once and used through all the loops, so the objects must outlive every change of
    // language and size.
    const std::vector<LocalizedText*> captions = world.FindObjectsOfType<LocalizedText>(true);
    // With no captions the loops below would check nothing and the test would still pass.
    ASSERT_FALSE(captions.empty()) << where;
    for (const std::string& language : Languages(world)) {
        ASSERT_TRUE(localization.SetLanguage(language));
        for (const glm::ivec2 screen : kScreens) {
            world.App().SetScreenSize(screen);
            for (LocalizedText* caption : captions)
                for (const CaptionSize size : SizesOf(*caption)) {
                    Settings().CaptionTextSize = size;
                    // No frame runs inside these loops, so the caption has to be applied by hand,
                    // after the language, screen and size are set and before anything is measured.
                    caption->Apply();
                    const vg::Text* text = caption->GetComponent<vg::Text>();
                    ASSERT_NE(text, nullptr) << caption->Object().Path();
                    const std::string place = where + ": " + caption->Object().Path() + " in " +
                                              language + " at " + std::to_string(screen.x) + "x" +
                                              std::to_string(screen.y) + ", caption size " +
                                              std::string(EnumName(size)) + " \"" + text->Content +
                                              "\"";
                    const auto picture = text->Picture();
                    ASSERT_TRUE(picture) << place << ": its font cannot be opened";
                    const vg::RectTransform* rect = text->Rect();
                    const vg::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
                    // The box is in canvas units and the picture in pixels. At a scale of 1.5 a
                    // box of 200 by 40 becomes 300 by 60; a text without a canvas is taken at
                    // scale 1.
                    const float scale = canvas ? canvas->Scale() : 1.0f;
                    const glm::vec2 box = vg::GeometryOf(text->Object()).Size() * scale;
                    // Rounding up and one more pixel absorb fractional boxes: 199.2 pixels of
                    // width allow a picture of 201.
                    EXPECT_LE(picture->Width(), std::ceil(box.x) + 1) << place << " is too wide";
                    EXPECT_LE(picture->Height(), std::ceil(box.y) + 1) << place << " is too tall";

                    // This font is only asked which characters it has, so one fixed size serves
                    // every caption size.
                    TTF_Font* font = vg::FontLibrary::Of(world).Get(text->Font, 16, false, false);
                    ASSERT_NE(font, nullptr) << place;
                    for (const vg::TextRun& run_ : text->Runs()) {
                        for (const std::uint32_t point : CodePoints(run_.text)) {
                            // Spaces, line breaks and other control characters draw nothing, so
                            // the font need not have them.
                            if (point <= 0x20) continue;
                            EXPECT_TRUE(TTF_GlyphIsProvided32(font, point))
                                << place << ": U+" << std::hex << point << " is not in "
                                << (text->Font.empty() ? "the default font" : text->Font);
                        }
                    }
                }
        }
    }
    localization.SetLanguage("English");
    world.App().SetScreenSize({1280, 720});
    Settings().CaptionTextSize = CaptionSize::Normal;
}

TEST(CaptionFit, EveryCaptionOfEveryScene) {
    for (const int index : test::DistinctScenes()) {
        SCOPED_TRACE("scene " + std::to_string(index));
        // Each scene gets its own save directory and run, so no saved state carries over to the
        // next. The directory is declared first and therefore outlives the run that uses it.
        const test::ScratchDir dir("caption-fit");
        test::ChapterRun run(dir / "save");
        std::string error;
        ASSERT_TRUE(run.World().Scenes().LoadSceneNow(index, &error)) << error;
        run.Frames(3);
        ExpectCaptionsFit(run, "scene " + std::to_string(index));
    }
}

TEST(CaptionFit, EveryCaptionOfTheSharedInterfaces) {
    for (const char* name : {"Prefabs/InGameUI", "Prefabs/MapScreen", "Prefabs/SceneLoader"}) {
        SCOPED_TRACE(name);
        const test::ScratchDir dir("caption-fit");
        test::ChapterRun run(dir / "save");
        vg::SceneObject* original = run.World().GetResources().LoadTemplate(name);
        ASSERT_NE(original, nullptr);
        // This test loads no scene and steps no frame itself, so it relies on the helper's Apply
        // calls to bring the texts up to date.
        run.World().Instantiate(*original);
        ExpectCaptionsFit(run, name);
    }
}

}  // namespace
}  // namespace veldgrim
