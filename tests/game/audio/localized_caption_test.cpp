// A translated caption takes its language's font and shrinks to fit its box, no further than its
// floor, and goes back to its authored font and size for a language that needs neither.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/surface.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "tests/game/audio/audio_world.hpp"

namespace veldgrim {
namespace {

// The tests load one small scene into an AudioWorld, whose constructor has already loaded the text
// tables and started the controller. They then switch the language or resize the box and read the
// text's font and size. A change reaches the caption when a frame runs, so every check comes after
// Frames(1). The authored size is 30 and the floor is 60 % of it, 18.
constexpr const char* kChineseFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

TEST(LocalizedCaption, TakesTheScriptsFontAndShrinksNoFurtherThanItsFloor) {
    test::AudioWorld game;
    vg::Localization& localization = *game.World().Service<vg::Localization>();
    ASSERT_TRUE(localization.SetLanguage("English"));
    game.Load("captions_scene.json");
    game.Frames(1);
    const vg::Text& caption = game.Get<vg::Text>("Canvas/Caption");
    EXPECT_EQ(caption.Content, "Open");
    EXPECT_EQ(caption.FontSize, 30) << "a short text keeps the authored size";
    EXPECT_EQ(caption.Font, "");

    ASSERT_TRUE(localization.SetLanguage("Russian"));
    game.Frames(1);
    EXPECT_EQ(caption.Content, "Открыть ворота");
    EXPECT_LT(caption.FontSize, 30);
    EXPECT_GE(caption.FontSize, 18);
    const auto picture = caption.Picture();
    ASSERT_TRUE(picture);
    // Nine tenths of a 200 wide box is 180, so the fit aims below the full width.
    EXPECT_LE(picture->Width(), 180) << "a tenth of the width stays free";
    EXPECT_LE(picture->Height(), 40);

    ASSERT_TRUE(localization.SetLanguage("Chinese"));
    game.Frames(1);
    EXPECT_EQ(caption.Font, kChineseFont);
    EXPECT_EQ(caption.FontSize, 18) << "too long to fit: 60 % of the authored size, no smaller";

    // Starting from 18, this shows that a fit begins at the authored size and not at the last one;
    // otherwise the caption could never grow back.
    ASSERT_TRUE(localization.SetLanguage("English"));
    game.Frames(1);
    EXPECT_EQ(caption.Font, "");
    EXPECT_EQ(caption.FontSize, 30);
}

// Fits are remembered per box: going back to a box must give that box's size, not the last one.
TEST(LocalizedCaption, EachBoxKeepsItsOwnFitWhenTheScreenSwitchesBackAndForth) {
    test::AudioWorld game;
    vg::Localization& localization = *game.World().Service<vg::Localization>();
    ASSERT_TRUE(localization.SetLanguage("Russian"));
    game.Load("captions_scene.json");
    game.Frames(1);
    vg::Text& caption = game.Get<vg::Text>("Canvas/Caption");
    vg::RectTransform& box = *caption.Rect();
    const int narrowSize = caption.FontSize;
    // If the narrow box also gave 30, the two boxes could not be told apart and the rounds below
    // would prove nothing.
    ASSERT_LT(narrowSize, 30);
    const float narrowWidth = box.SizeDelta.x;
    // The first round meets the wide box for the first time; in the second both widths have been
    // seen before, so remembered fits are put to the test.
    for (int round = 0; round < 2; ++round) {
        box.SizeDelta.x = 600;
        game.Frames(1);
        EXPECT_EQ(caption.FontSize, 30) << "round " << round;
        box.SizeDelta.x = narrowWidth;
        game.Frames(1);
        EXPECT_EQ(caption.FontSize, narrowSize) << "round " << round;
    }
    // The box is back at its narrow width, which already has a Russian fit, so the text has to
    // count as well as the box.
    ASSERT_TRUE(localization.SetLanguage("Chinese"));
    game.Frames(1);
    EXPECT_EQ(caption.FontSize, 18) << "another text in the same box fits anew";
}

// In the same language the plain caption takes the Chinese font and drops to 18, while this widget
// ends with its own font and stays at 30.
TEST(LocalizedCaption, AWidgetWithItsOwnFontSwitchKeepsItsSize) {
    test::AudioWorld game;
    ASSERT_TRUE(game.World().Service<vg::Localization>()->SetLanguage("Chinese"));
    game.Load("captions_scene.json");
    game.Frames(1);
    const vg::Text& switched = game.Get<vg::Text>("Canvas/Switched");
    EXPECT_EQ(switched.Font, "han.ttf");
    EXPECT_EQ(switched.FontSize, 30);
}

}  // namespace
}  // namespace veldgrim
