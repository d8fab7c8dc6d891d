// The first launch settles both languages from the device's code through the launch tables, with
// the shipped text tables.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.hpp"
#include "game/core/enum_names.hpp"
#include "tests/game/core/game_launch.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim {
namespace {

using V = SpeechLanguage::LanguageType;
using T = TextLanguage::LanguageType;

struct LaunchCase {
    const char* device;
    V voice;
    T text;
};

test::GameLaunch::Setup FirstLaunch(const test::ScratchDir& dir, const std::string& device) {
    test::GameLaunch::Setup setup;
    setup.saveDir = dir.Path();
    setup.deviceLanguage = device;
    setup.textDir = std::filesystem::path(VELDGRIM_DATA_DIR) / "text";
    return setup;
}

TEST(LaunchLanguages, EveryDeviceCodeGetsItsTextAndVoice) {
    const LaunchCase cases[] = {
        {"it", V::Italian, T::Italian}, {"fr", V::French, T::French},
        {"de", V::German, T::German},   {"es", V::Spanish, T::Spanish},
        {"ru", V::Russian, T::Russian}, {"zh", V::Chinese, T::Chinese},
        {"pl", V::English, T::Polish},  {"pt", V::English, T::Portuguese},
        {"en", V::English, T::English}, {"ja", V::English, T::English},
        {"", V::English, T::English},
    };
    for (const LaunchCase& c : cases) {
        SCOPED_TRACE(std::string("device '") + c.device + "'");
        const test::ScratchDir dir("launch-languages");
        vg::log::Capture log;
        test::GameLaunch launch(FirstLaunch(dir, c.device));
        launch.Frames(1);
        const GameState& state = launch.Controller().GetGameState();
        EXPECT_EQ(state.GetVoiceLanguage(), c.voice);
        EXPECT_EQ(state.GetTextLanguage(), c.text);
        const std::string text(EnumName(c.text));
        EXPECT_EQ(launch.Localization().CurrentLanguage(), text) << "its own table is shown";
        EXPECT_TRUE(log.Contains(
            vg::log::Level::Info,
            "Language set to: " + std::string(EnumName(c.voice)) + "(Voice) " + text + "(Text)"));
    }
}

// Without a German table the device is still German: the voice and the saved text language are
// German (so a later build with the table shows it), and the texts come from English meanwhile.
TEST(LaunchLanguages, ADeviceWhoseTableIsMissingKeepsItsLanguage) {
    const test::ScratchDir dir("launch-languages");
    vg::log::Capture log;
    test::GameLaunch::Setup setup = FirstLaunch(dir, "de");
    setup.textDir = std::filesystem::path(VELDGRIM_TEST_DIR) / "game/core/fixtures/text";
    test::GameLaunch launch(setup);
    launch.Frames(1);
    const GameState& state = launch.Controller().GetGameState();
    EXPECT_EQ(state.GetVoiceLanguage(), V::German);
    EXPECT_EQ(state.GetTextLanguage(), T::German);
    EXPECT_TRUE(log.Contains("Language set to: German(Voice) German(Text)"));
    EXPECT_EQ(launch.Localization().CurrentLanguage(), "English");
    EXPECT_EQ(launch.Localization().Translate("menu.continue"), "Continue");
}

}  // namespace
}  // namespace veldgrim
