/*
 * Checks how the chosen languages reach a loaded scene: which clip the narration plays, how the
 * speech settings and a music fade change its volume, which fonts the texts get and which language
 * buttons light up. The voice language is kept in the game state and the text language in the
 * localization service, so they are set by separate calls. Changes are mostly followed by a frame
 * or more, in which the components act on them, before the results are read.
 */
#include <gtest/gtest.h>

#include "engine/core/resources.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/audio/change_font_to_fit_language.hpp"
#include "game/audio/localization_controller.hpp"
#include "game/audio/music_controller.hpp"
#include "game/audio/speech_language_button.hpp"
#include "game/audio/speech_language_player.hpp"
#include "game/audio/text_language_button.hpp"
#include "game/audio/voice_language.hpp"
#include "tests/game/audio/audio_world.hpp"

namespace veldgrim {
namespace {

using Lang = SpeechLanguage::LanguageType;
using test::AudioWorld;

class VoiceSceneTest : public ::testing::Test {
  protected:
    // The voice and volume are set before the load so that the narration starts with them. A
    // second call loads the scene again, which is how a test moves on to another voice.
    void LoadCutscene(Lang voice) {
        game_.State().SetVoiceLanguage(voice);
        game_.State().SetSpeechVolume(0.7f);
        game_.Load("voice_scene.json");
        game_.Frames(1);
    }
    // The service is given a language's name, such as "Russian", and a refused name fails the test
    // here.
    void SetText(const std::string& language) {
        ASSERT_TRUE(game_.World().Service<vg::Localization>()->SetLanguage(language));
    }
    AudioWorld game_;
};

TEST_F(VoiceSceneTest, TheTableGivesTheClipOfTheLanguageAndIndexOrNone) {
    auto table = std::dynamic_pointer_cast<const VoiceLanguage>(
        game_.World().GetResources().LoadAsset("VoiceTable"));
    ASSERT_NE(table, nullptr);
    struct Case {
        Lang language;
        int index;
        const char* clip;  // nullptr: none
    };
    // English has clips at 1 and 2 but none at 0 or 3: indices count from 1, and a miss gives
    // null, not a neighbouring clip or one of another language.
    for (const Case& c : {Case{Lang::English, 1, "pickup"}, Case{Lang::English, 2, "step"},
                          Case{Lang::German, 1, "step"}, Case{Lang::English, 3, nullptr},
                          Case{Lang::English, 0, nullptr}, Case{Lang::German, 6, nullptr},
                          Case{Lang::Russian, 1, nullptr}}) {
        vg::AudioClipPtr clip = table->LoadClipFromLanguage(c.language, c.index);
        if (c.clip)
            EXPECT_TRUE(clip && clip->Name() == c.clip) << c.index;
        else
            EXPECT_EQ(clip, nullptr) << c.index;
    }
}

TEST_F(VoiceSceneTest, NarrationPlaysInTheVoiceLanguageOrStaysSilentWithoutAClip) {
    LoadCutscene(Lang::German);
    EXPECT_EQ(game_.Source("Narration").Clip->Name(), "step");
    EXPECT_TRUE(game_.Source("Narration").IsPlaying());

    // Loaded after a voice that did have a clip, so neither an earlier clip nor one of another
    // language may stand in.
    LoadCutscene(Lang::Russian);
    EXPECT_FALSE(game_.Source("Narration").IsPlaying());
    EXPECT_EQ(game_.Source("Narration").Clip, nullptr);
}

TEST_F(VoiceSceneTest, SpeechSwitchActsOnARunningNarrationTheNextFrame) {
    LoadCutscene(Lang::English);
    vg::AudioSource& narration = game_.Source("Narration");
    EXPECT_FLOAT_EQ(narration.Volume, 0.7f);
    // Switching speech off only brings the volume to zero. The narration runs on meanwhile, so it
    // is not started afresh when speech is switched on again.
    AudioController::Instance()->SetSpeech(false);
    game_.Frames(1);
    EXPECT_FLOAT_EQ(narration.Volume, 0.0f);
    EXPECT_TRUE(narration.IsPlaying());
    AudioController::Instance()->SetSpeech(true);
    AudioController::Instance()->SetSpeechVolume(0.5f);
    game_.Frames(1);
    EXPECT_FLOAT_EQ(narration.Volume, 0.5f);
}

TEST_F(VoiceSceneTest, AfterTheFadeOutStartsTheNarrationIsLeftToTheFade) {
    LoadCutscene(Lang::English);
    vg::SceneObject& holder = game_.World().CreateObject("MusicController");
    auto* music = holder.AddComponent<MusicController>();
    // At this tempo the volume falls by 1 per second: from 0.7 it is near 0.4 after 0.3 seconds,
    // with the tolerance allowing for whole frames. Another 0.5 seconds would take it below zero,
    // so it must stop at 0.
    music->FadeTempo = 1;
    game_.Seconds(1.0f);
    // The controller was added after the scene had loaded and must have found the one narration by
    // itself before the fade begins.
    ASSERT_EQ(music->Speeches.size(), 1u);
    EXPECT_FLOAT_EQ(game_.Source("Narration").Volume, 0.7f);

    music->FadeOut();
    game_.Seconds(0.3f);
    EXPECT_TRUE(game_.Get<SpeechLanguagePlayer>("Narration").EndScene);
    EXPECT_NEAR(game_.Source("Narration").Volume, 0.4f, 0.03f);
    game_.Seconds(0.5f);
    EXPECT_FLOAT_EQ(game_.Source("Narration").Volume, 0.0f);
}

// One row of expected results for the three texts of the scene. Where a row has "authored.ttf" and
// 18, the text stays as the scene made it; for "Chinese" the first text changes its size but not
// its font.
struct FontCase {
    const char* language;
    const char* fontOnlyFont;
    int fontOnlySize;
    const char* sizedFont;
    int sizedSize;
    const char* byScriptFont;
};

TEST_F(VoiceSceneTest, FontOverridesByLanguageName) {
    // "Chinese" is the override table's name and the game's own; the font switch also knows the
    // two script names. Without "Chinese" it drew Chinese text in a Latin font.
    for (const FontCase& c : {
             FontCase{"English", "authored.ttf", 18, "authored.ttf", 18, "latin.ttf"},
             FontCase{"Russian", "cyrillic-a.ttf", 20, "cyrillic-c.ttf", 44, "cyrillic.ttf"},
             FontCase{"Chinese", "authored.ttf", 20, "han.ttf", 50, "han.ttf"},
             FontCase{"Chinese (Simplified)", "authored.ttf", 18, "authored.ttf", 18, "han.ttf"},
         }) {
        SCOPED_TRACE(c.language);
        // Each row gets a world of its own, because a font set for one language can stay on the
        // text after the language changes, as the next test shows.
        AudioWorld game;
        ASSERT_TRUE(game.World().Service<vg::Localization>()->SetLanguage(c.language));
        game.Load("languages_scene.json");
        game.Frames(1);
        const auto& fontOnly = game.Get<vg::Text>("Canvas/FontOnly");
        const auto& sized = game.Get<vg::Text>("Canvas/Sized");
        EXPECT_EQ(fontOnly.Font, c.fontOnlyFont);
        EXPECT_EQ(fontOnly.FontSize, c.fontOnlySize);
        EXPECT_EQ(sized.Font, c.sizedFont);
        EXPECT_EQ(sized.FontSize, c.sizedSize);
        EXPECT_EQ(game.Get<vg::Text>("Canvas/ByScript").Font, c.byScriptFont);
    }
}

TEST_F(VoiceSceneTest, ChangeFontsReappliesAfterALanguageChange) {
    SetText("English");
    game_.Load("languages_scene.json");
    game_.Frames(1);
    SetText("Russian");
    game_.Get<LocalizationController>("Canvas/Sized").ChangeFonts();
    EXPECT_EQ(game_.Get<vg::Text>("Canvas/Sized").FontSize, 44);
    // Going back to English restores the size of 18 but not the font: the text keeps the one it
    // was given for Russian.
    SetText("English");
    game_.Get<LocalizationController>("Canvas/Sized").ChangeFonts();
    EXPECT_EQ(game_.Get<vg::Text>("Canvas/Sized").FontSize, 18);
    EXPECT_EQ(game_.Get<vg::Text>("Canvas/Sized").Font, "cyrillic-c.ttf");
}

TEST_F(VoiceSceneTest, BackKeyHidesTheLanguageSelectionScreen) {
    game_.Load("languages_scene.json");
    game_.Frames(1);
    // Found while it is still shown and kept, since the test goes on to read its state after it is
    // hidden.
    vg::SceneObject* screen = game_.World().Find("Canvas/LanguageSelectScreen");
    ASSERT_NE(screen, nullptr);
    game_.World().GetInput().KeyDown("Escape");
    game_.Frames(1);
    game_.World().GetInput().KeyUp("Escape");
    game_.Frames(1);
    EXPECT_FALSE(screen->ActiveSelf());
    // The message is matched by the method's name, so a rename must be repeated in this string. No
    // frame runs before the check, so the screen has to appear at once.
    game_.World().Find("Selector")->SendMessage("ShowLanguageSelectScreen");
    EXPECT_TRUE(screen->ActiveSelf());
}

}  // namespace
}  // namespace veldgrim

namespace veldgrim {
namespace {

TEST_F(VoiceSceneTest, LanguageButtonsLightUpForTheCurrentLanguages) {
    const vg::SpritePtr lit = vg::SpriteLibrary::Placeholder("lit");
    const vg::SpritePtr dim = vg::SpriteLibrary::Placeholder("dim");
    vg::SceneObject& canvas = game_.World().CreateObject("Canvas");
    canvas.AddComponent<vg::Canvas>();
    // The rectangle and the image go on before the language button, whose sprite changes are read
    // from that image.
    auto button = [&](const char* name) -> vg::SceneObject& {
        vg::SceneObject& o = game_.World().CreateObject(name, &canvas);
        o.AddComponent<vg::RectTransform>();
        o.AddComponent<vg::Image>();
        return o;
    };
    auto* german = button("German").AddComponent<SpeechLanguageButton>();
    german->Language = Lang::German;
    auto* russian = button("Russian").AddComponent<TextLanguageButton>();
    russian->Language = "Russian";
    german->Active = russian->Active = lit;
    german->Disabled = russian->Disabled = dim;
    // Takes the base class so that it serves both kinds of button.
    auto sprite = [](vg::Component* c) { return c->GetComponent<vg::Image>()->Sprite; };

    // The dim look is checked first with other languages set, so the lit sprites further down come
    // from the change and not from how the buttons started.
    game_.State().SetVoiceLanguage(Lang::English);
    SetText("English");
    game_.Frames(1);
    EXPECT_EQ(sprite(german), dim);
    EXPECT_EQ(sprite(russian), dim);
    game_.State().SetVoiceLanguage(Lang::German);
    SetText("Russian");
    game_.Frames(1);
    EXPECT_EQ(sprite(german), lit);
    EXPECT_EQ(sprite(russian), lit);
}

}  // namespace
}  // namespace veldgrim
