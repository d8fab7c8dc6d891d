// The chapter's narration speaks the player's voice language: the first scene opens with the
// intro, and each ending has its own line.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/scene_manager.hpp"
#include "game/core/enum_names.hpp"
#include "game/core/game_controller.hpp"
#include "game/flow/ending_screens.hpp"
#include "tests/playthrough/chapter_run.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim {
namespace {

using Voice = SpeechLanguage::LanguageType;

constexpr int kFirstScene = 1;
constexpr int kLastScene = 39;

// The clip a narration source plays, once the scene has run a moment.
std::string Narrated(test::ChapterRun& run, const std::string& path) {
    const auto& source = run.Get<vg::AudioSource>(path);
    EXPECT_TRUE(source.IsPlaying()) << path;
    return source.Clip ? source.Clip->Name() : std::string("(none)");
}

TEST(NarratedScenes, TheIntroAndBothEndingsSpeakTheChosenVoice) {
    for (const Voice voice : {Voice::English, Voice::German, Voice::Russian, Voice::Chinese}) {
        const std::string name(EnumName(voice));
        SCOPED_TRACE(name);
        const test::ScratchDir dir("narrated-scenes");
        test::ChapterRun run(dir / "save");
        run.Launch();
        GameController::Instance()->GetGameState().SetVoiceLanguage(voice);
        std::string error;

        ASSERT_TRUE(run.World().Scenes().LoadSceneNow(kFirstScene, &error)) << error;
        run.Frames(2);
        EXPECT_EQ(Narrated(run, "Intro Narration"), "narration/" + name + "/CutScene1");

        for (const bool good : {true, false}) {
            ASSERT_TRUE(run.World().Scenes().LoadSceneNow(kLastScene, &error)) << error;
            run.Frames(2);
            run.World().FindObjectOfType<ShowMeEnding>()->Show(good);
            run.Frames(2);
            EXPECT_EQ(Narrated(run, good ? "Good Ending/Narration" : "Bad Ending/Narration"),
                      "narration/" + name + (good ? "/CutScene5" : "/CutScene4"));
        }
    }
}

}  // namespace
}  // namespace veldgrim
