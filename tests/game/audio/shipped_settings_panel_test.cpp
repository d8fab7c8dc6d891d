/*
 * Plays whole launches of the game through taps and key presses and checks the main menu's
 * settings panel: the voice buttons, the controls list, the captions row and the layout at several
 * screen sizes. The launches of one test share a scratch save directory, so a choice made in one
 * is read back by the next, and the saved settings are also read straight from that directory. A
 * launch has to get past the splash screens and open the panel before the widgets inside it can be
 * looked up or tapped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/resources.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/audio/speech_language_button.hpp"
#include "game/audio/voice_language.hpp"
#include "game/core/local_settings.hpp"
#include "game/core/string_serialization_api.hpp"
#include "game/input/play_bindings.hpp"
#include "game/ui/localized_text.hpp"
#include "tests/game/core/game_launch.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim {
namespace {

using Lang = SpeechLanguage::LanguageType;
using test::GameLaunch;

// The settings panel of the shipped main menu, with its voice-language row. The save directory
// outlives each run, so a choice is read back the way the next start of the game reads it.
class ShippedSettingsPanelTest : public ::testing::Test {
  protected:
    GameLaunch::Setup Launch() const {
        GameLaunch::Setup setup;
        setup.saveDir = scratch_.Path();
        return setup;
    }

    // Reads the widget's bounds at the moment of the call and taps their centre: x 100 with width
    // 40 is tapped at x 120. The tap goes to a screen position and not to the object, so the
    // widget must already be shown and laid out there.
    static void Tap(GameLaunch& game, const std::string& name) {
        const vg::ScreenRectF bounds = game.Get<vg::RectTransform>(name).ScreenBounds();
        game.TapScreen({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    }
    // Past the splash screens, through the menu's own Settings button.
    static void OpenSettings(GameLaunch& game) {
        game.Seconds(15);
        Tap(game, "Settings");
        // A fatal assertion needs a function returning void and leaves only this helper; the
        // calling test goes on with its next line.
        ASSERT_NE(game.World().Find("SettingsPanel"), nullptr) << "the settings panel is open";
    }
    // The order of this result matters: the first test compares it with the order of the voice
    // table.
    static std::vector<SpeechLanguageButton*> Buttons(GameLaunch& game) {
        return game.Object("SettingsPanel").GetComponentsInChildren<SpeechLanguageButton>();
    }
    // The names of the languages whose buttons show their Active look.
    static std::vector<std::string> Lit(GameLaunch& game) {
        std::vector<std::string> lit;
        for (SpeechLanguageButton* button : Buttons(game)) {
            // Lit tells a chosen button by its sprite alone, so with two equal sprites a dim
            // button would count as lit.
            EXPECT_NE(button->Active, button->Disabled) << "the two looks differ";
            if (button->GetComponent<vg::Image>()->Sprite == button->Active)
                lit.push_back(Name(button->Language));
        }
        return lit;
    }
    static std::string Name(Lang language) { return std::string(EnumName(language)); }
    // Asks the game state and not the buttons, so a choice that took effect is told apart from a
    // button that only changed its look.
    static std::string Voice(GameLaunch& game) {
        return Name(game.Controller().GetGameState().GetVoiceLanguage());
    }
    // Goes by the directory and not through the running game, so a setting held only in memory
    // does not show up here.
    static std::string SavedSettings(const std::filesystem::path& saveDir) {
        return test::StoreOnDisk(saveDir).GetString("gameSettingsData");
    }

    test::ScratchDir scratch_{"voices"};
};

TEST_F(ShippedSettingsPanelTest, EachButtonChoosesItsVoiceSavesItAndAloneLightsUp) {
    // Declared outside the block because the second launch is compared with it; the block itself
    // ends the first launch before another one starts on the same directory.
    std::vector<std::string> table;
    {
        GameLaunch game(Launch());
        OpenSettings(game);
        // The cast gives null for an asset of another type as well as for a null one, so the one
        // assertion below covers both.
        auto voices = std::dynamic_pointer_cast<const VoiceLanguage>(
            game.World().GetResources().LoadAsset("VoiceLanguage"));
        ASSERT_NE(voices, nullptr);
        for (const VoiceLanguage::Language& record : voices->_Languages)
            table.push_back(Name(record.Type));
        EXPECT_EQ(Lit(game), std::vector<std::string>{"English"}) << "the device's language";

        std::vector<std::string> row;
        for (SpeechLanguageButton* button : Buttons(game)) {
            const std::string language = Name(button->Language);
            row.push_back(language);
            Tap(game, button->Object().Name());
            EXPECT_EQ(Voice(game), language) << button->Object().Name();
            EXPECT_EQ(Lit(game), std::vector<std::string>{language}) << button->Object().Name();
            // For Italian this looks for "CurrentLanguage":"Italian". The leading quote keeps the
            // TextCurrentLanguage setting from matching, and the text must be saved without a
            // space after the colon.
            const std::string saved = "\"CurrentLanguage\":\"" + language + "\"";
            EXPECT_NE(SavedSettings(scratch_.Path()).find(saved), std::string::npos)
                << "on disk at once: " << saved;
        }
        EXPECT_EQ(row, table) << "one button per voice of the table, in its order";
    }
    // Calling back() on an empty vector is undefined, so the test has to stop here if the table
    // gave no voices.
    ASSERT_FALSE(table.empty());

    GameLaunch again(Launch());
    // The saved voice must be in the state after a single frame, before the menu is reached; the
    // lit button can be checked only once the panel is open.
    again.Frames(1);
    EXPECT_EQ(Voice(again), table.back());
    OpenSettings(again);
    EXPECT_EQ(Lit(again), std::vector<std::string>{table.back()});
}

TEST_F(ShippedSettingsPanelTest, AVoiceInTheSaveLightsItsButtonOnStart) {
    {
        LocalSettings settings;
        settings.CurrentLanguage = Lang::Italian;
        settings.TextCurrentLanguage = TextLanguage::LanguageType::English;
        // The save is written under the key the game reads, and this store goes out of scope
        // before the launch opens the same directory.
        vg::Preferences store(scratch_.Path());
        store.SetString("gameSettingsData", StringSerializationAPI::Serialize(settings));
        ASSERT_TRUE(store.Save());
    }
    GameLaunch game(Launch());
    OpenSettings(game);
    EXPECT_EQ(Voice(game), "Italian") << "the device's language does not replace a chosen voice";
    EXPECT_EQ(Lit(game), std::vector<std::string>{"Italian"});
}

// The controls list: a row for every action of the play bindings, each inside the list and apart
// from the others; its Back button closes it.
TEST_F(ShippedSettingsPanelTest, TheControlsListNamesEveryBinding) {
    GameLaunch game(Launch());
    OpenSettings(game);
    const vg::SceneObject& settings = game.Object("SettingsPanel");
    Tap(game, "Controls Button");
    // This pointer and the reference to the settings are used again after the panels close, which
    // relies on closing to deactivate the objects and not destroy them.
    const vg::SceneObject* list = game.World().Find("ControlsPanel");
    ASSERT_TRUE(list && list->ActiveInHierarchy());
    std::set<std::string> terms;
    const vg::ScreenRectF outer = list->GetComponent<vg::RectTransform>()->ScreenBounds();
    std::vector<vg::ScreenRectF> rows;
    for (const vg::SceneObject* child : list->GetTransform().Children()) {
        // Only a LocalizedText on the child itself names a binding. A child without one still
        // takes part in the layout checks, so every child needs a RectTransform.
        if (const auto* text = child->GetComponent<LocalizedText>()) terms.insert(text->Term);
        const vg::ScreenRectF r = child->GetComponent<vg::RectTransform>()->ScreenBounds();
        EXPECT_TRUE(r.x >= outer.x && r.y >= outer.y && r.x + r.width <= outer.x + outer.width &&
                    r.y + r.height <= outer.y + outer.height)
            << child->Name() << " leaves the list";
        // Two rectangles overlap only if they cross on both axes, and the strict comparisons let
        // neighbours share an edge: a row at y 40 below one from 0 to 40 passes, as 40 < 40 is
        // false. Comparing with the earlier rows alone still covers each pair once.
        for (const vg::ScreenRectF& other : rows)
            EXPECT_FALSE(r.x < other.x + other.width && other.x < r.x + r.width &&
                         r.y < other.y + other.height && other.y < r.y + r.height)
                << child->Name() << " overlaps another row";
        rows.push_back(r);
    }
    for (const PlayBinding& binding : PlayBindings())
        EXPECT_TRUE(terms.count(std::string(binding.textKey))) << binding.textKey;
    Tap(game, "Controls Back");
    EXPECT_FALSE(list->ActiveInHierarchy());
    EXPECT_TRUE(settings.ActiveInHierarchy());

    // The back key steps back one level: the list first, then the settings.
    Tap(game, "Controls Button");
    ASSERT_TRUE(list->ActiveInHierarchy());
    // The values are what the settings panel should be after each press: still open after the
    // first, closed after the second.
    for (bool settingsOpen : {true, false}) {
        game.World().GetInput().KeyDown("Escape");
        game.World().GetInput().KeyUp("Escape");
        game.Frames(2);
        EXPECT_FALSE(list->ActiveInHierarchy());
        EXPECT_EQ(settings.ActiveInHierarchy(), settingsOpen);
    }
}

// The captions row: reading aloud switches on and off, the size steps through its three values and
// back; each press is on disk at once, and the next start shows what was saved.
TEST_F(ShippedSettingsPanelTest, TheCaptionsRowSwitchesReadingAloudAndTheSizeAndSavesThem) {
    // Reads the translation key and not the shown text, so the checks do not depend on the text
    // language.
    auto term = [](GameLaunch& game) {
        return game.Get<LocalizedText>("UI/Menu/SettingsPanel/Caption Size Switch/Label").Term;
    };
    {
        GameLaunch game(Launch());
        OpenSettings(game);
        Tap(game, "Read Aloud Switch");
        EXPECT_NE(SavedSettings(scratch_.Path()).find("\"CaptionsReadAloud\":true"),
                  std::string::npos);
        // The first tap leaves Normal, so four taps go once round and one step further. Ending on
        // Large means the next launch must show something other than the starting size.
        const std::pair<const char*, const char*> steps[] = {
            {"Large", "ui.caption_size.large"},
            {"Largest", "ui.caption_size.largest"},
            {"Normal", "ui.caption_size.normal"},
            {"Large", "ui.caption_size.large"},
        };
        for (const auto& [saved, shown] : steps) {
            Tap(game, "Caption Size Switch");
            // The closing quote is part of the search, otherwise a saved "Largest" would also pass
            // for "Large".
            EXPECT_NE(SavedSettings(scratch_.Path())
                          .find("\"CaptionTextSize\":\"" + std::string(saved) + "\""),
                      std::string::npos)
                << saved;
            EXPECT_EQ(term(game), shown);
        }
    }
    GameLaunch again(Launch());
    OpenSettings(again);
    EXPECT_EQ(term(again), "ui.caption_size.large");
    const auto& state = again.Controller().GetGameState().GetLocalSettings();
    EXPECT_TRUE(state.CaptionsReadAloud);
    // Each label must be active exactly when its key is the "on" one, so the label for "off" has
    // to be hidden here. A child without a LocalizedText would break the loop.
    for (const vg::SceneObject* label :
         again.Object("UI/Menu/SettingsPanel/Read Aloud Switch").GetTransform().Children())
        EXPECT_EQ(label->ActiveSelf(),
                  label->GetComponent<LocalizedText>()->Term == "ui.read_aloud.on")
            << "the switch shows the saved choice";
}

// No two widgets of the settings panel overlap, and all lie inside it, on narrow and wide screens.
TEST_F(ShippedSettingsPanelTest, TheSettingsRowsFitThePanelAtEveryAspect) {
    GameLaunch game(Launch());
    OpenSettings(game);
    const vg::SceneObject& panel = game.Object("SettingsPanel");
    // The shapes are 4:3, 16:9 and 2:1, then 4:3 again at a higher resolution.
    for (const glm::ivec2 screen : {glm::ivec2(960, 720), glm::ivec2(1280, 720),
                                    glm::ivec2(1440, 720), glm::ivec2(2048, 1536)}) {
        game.World().App().SetScreenSize(screen);
        // The bounds are read only after a frame has run at the new size.
        game.Frame();
        const std::string at = std::to_string(screen.x) + "x" + std::to_string(screen.y);
        const vg::ScreenRectF outer = panel.GetComponent<vg::RectTransform>()->ScreenBounds();
        EXPECT_GE(outer.x, 0) << at;
        EXPECT_LE(outer.x + outer.width, screen.x) << at;
        std::vector<std::pair<std::string, vg::ScreenRectF>> rows;
        for (const vg::SceneObject* child : panel.GetTransform().Children()) {
            if (!child->ActiveSelf()) continue;  // the controls list, shown on its own
            const vg::ScreenRectF r = child->GetComponent<vg::RectTransform>()->ScreenBounds();
            EXPECT_TRUE(r.x >= outer.x && r.y >= outer.y &&
                        r.x + r.width <= outer.x + outer.width &&
                        r.y + r.height <= outer.y + outer.height)
                << child->Name() << " leaves the panel at " << at;
            for (const auto& [name, other] : rows)
                EXPECT_FALSE(r.x < other.x + other.width && other.x < r.x + r.width &&
                             r.y < other.y + other.height && other.y < r.y + r.height)
                    << child->Name() << " overlaps " << name << " at " << at;
            rows.emplace_back(child->Name(), r);
        }
        // With no active children the loops above would check nothing and pass, so a minimum
        // number of widgets is required.
        EXPECT_GT(rows.size(), 10u) << at;
    }
}

// On a narrow screen the demo buttons of the menu's corner lie under the open settings panel.
TEST_F(ShippedSettingsPanelTest, TheOpenSettingsPanelCoversTheMenuBehindIt) {
    GameLaunch game(Launch());
    game.World().App().SetScreenSize({960, 720});
    // OpenSettings is not used here because the demo button's bounds must be taken between this
    // wait and the tap on Settings.
    game.Seconds(15);
    // The demo corner goes with the column; a tap where it stood reaches nothing behind the panel.
    const vg::ScreenRectF demo = game.Get<vg::RectTransform>("Walk Demo Button").ScreenBounds();
    Tap(game, "Settings");
    ASSERT_NE(game.World().Find("SettingsPanel"), nullptr);
    game.TapScreen({demo.x + demo.width / 2, demo.y + demo.height / 2});
    // Leaves time for a scene change to show, had the tap started one.
    game.Seconds(3);
    EXPECT_EQ(game.World().Scenes().ActiveSceneIndex(), 0);
    EXPECT_NE(game.World().Find("SettingsPanel"), nullptr);
}

}  // namespace
}  // namespace veldgrim
