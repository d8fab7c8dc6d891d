// The menu's language screen on the shipped data: each of the nine text languages under its own
// name, and a choice that turns every text of the menu, the credits included, and is saved.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/ui/text.hpp"
#include "game/core/enum_names.hpp"
#include "game/ui/credits.hpp"
#include "tests/game/ui/ui_scene.hpp"

namespace veldgrim {
namespace {

using test::TapWidget;
using test::UiWorld;

// Each test starts the menu scene on the shipped data, lets 15 seconds pass so the splash screens
// are gone, and then taps widgets by object name as a player would. The effects are read back from
// several places: button labels, the localization service, the game state, the saved preferences,
// the credits text and the speech sample's audio source. LabelOf reads the text found under a
// named button and dereferences it unchecked, so the button must have one. Taps that start a
// transition are followed by enough time for it to finish before the next step.
std::string LabelOf(UiWorld& ui, const std::string& button) {
    return ui.Object(button).GetComponentInChildren<vg::Text>(true)->Content;
}

TEST(LanguageScreen, EveryTextLanguageIsOfferedUnderItsOwnName) {
    struct Offer {
        const char* button;  // the object, named after the language
        const char* label;
    };
    // The button column does triple duty: it is the object to tap, the expected current language
    // and the expected enum name. The Polish row taps "Polish", finds "Polski" on it and then
    // expects "Polish" from both the service and the game state.
    const Offer offers[] = {
        {"English", "English"},      {"Polish", "Polski"},    {"German", "Deutsch"},
        {"French", "Français"},      {"Italian", "Italiano"}, {"Spanish", "Español"},
        {"Portuguese", "Português"}, {"Russian", "Русский"},  {"Chinese", "中文"}};
    UiWorld ui("en", VELDGRIM_DATA_DIR);
    ASSERT_TRUE(ui.World().Scenes().LoadSceneNow(0));
    ui.Seconds(15);  // past the splash screens
    // The panel is opened once, and the loop relies on it staying open after each choice.
    TapWidget(ui, "Language");
    ASSERT_TRUE(ui.Active("LanguagePanel"));
    for (const Offer& offer : offers) {
        SCOPED_TRACE(offer.button);
        EXPECT_EQ(LabelOf(ui, offer.button), offer.label);
        TapWidget(ui, offer.button);
        ui.Frame();
        EXPECT_EQ(ui.Localization().CurrentLanguage(), offer.button);
        EXPECT_EQ(std::string(EnumName(ui.State().GetTextLanguage())), offer.button);
        // The settings are searched as raw text, so the match needs the exact form
        // "TextCurrentLanguage":"Polish", with no space after the colon. The closing quote makes
        // the whole name match.
        EXPECT_NE(ui.Prefs()
                      .GetString("gameSettingsData")
                      .find(std::string("\"TextCurrentLanguage\":\"") + offer.button + "\""),
                  std::string::npos)
            << "the choice is saved";
        // Compared with the live translation instead of a literal, so each pass checks the label
        // against the table just chosen.
        EXPECT_EQ(LabelOf(ui, "Language Back"), ui.Localization().Translate("ui.back"));
    }
}

TEST(LanguageScreen, TheMenuAndItsCreditsFollowTheChosenLanguage) {
    UiWorld ui("de", VELDGRIM_DATA_DIR);
    ASSERT_TRUE(ui.World().Scenes().LoadSceneNow(0));
    ui.Seconds(15);
    TapWidget(ui, "Credits");
    ui.Seconds(1.1f);
    // The same component is read again after the language change, so it must survive the credits
    // being closed and reopened.
    const Credits& credits = *ui.World().FindObjectOfType<Credits>(true);
    EXPECT_NE(credits.CreditsBuilder().find("Das Veldgrim-Team"), std::string::npos);
    EXPECT_NE(credits.CreditsBuilder().find("Box2D"), std::string::npos) << "names as written";
    // Term keys begin with "credits.", so finding that text would mean a key was shown in place of
    // its translation.
    EXPECT_EQ(credits.CreditsBuilder().find("credits."), std::string::npos);
    ui.Key("Escape");
    ui.Seconds(2.2f);

    TapWidget(ui, "Language");
    TapWidget(ui, "Russian");
    ui.Frame();
    TapWidget(ui, "Language Back");
    EXPECT_EQ(LabelOf(ui, "Settings"), "Настройки");
    EXPECT_EQ(LabelOf(ui, "Walk Demo Button"), "Ходьба");
    TapWidget(ui, "Credits");
    ui.Seconds(1.1f);
    EXPECT_NE(credits.CreditsBuilder().find("Команда Veldgrim"), std::string::npos)
        << "made again in the new language";
}

// Choosing a voice in the settings speaks the sample line in that voice.
TEST(LanguageScreen, AChosenVoiceIsHeardInTheSettings) {
    UiWorld ui("en", VELDGRIM_DATA_DIR);
    ASSERT_TRUE(ui.World().Scenes().LoadSceneNow(0));
    ui.Seconds(15);
    TapWidget(ui, "Settings");
    ASSERT_TRUE(ui.Active("SettingsPanel"));
    // English comes last, so choosing it is a change from Chinese and has to start its own sample.
    for (const char* voice : {"German", "Russian", "Chinese", "English"}) {
        SCOPED_TRACE(voice);
        TapWidget(ui, std::string("Voice ") + voice);
        EXPECT_EQ(std::string(EnumName(ui.State().GetVoiceLanguage())), voice);
        const auto& sample = ui.Get<vg::AudioSource>("SpeechSample");
        ASSERT_TRUE(sample.Clip);
        // The clip's name carries the voice, as in narration/German/CutScene2, so a sample left
        // over from the previous choice fails here.
        EXPECT_EQ(sample.Clip->Name(), std::string("narration/") + voice + "/CutScene2");
        EXPECT_TRUE(sample.IsPlaying());
    }
}

}  // namespace
}  // namespace veldgrim
