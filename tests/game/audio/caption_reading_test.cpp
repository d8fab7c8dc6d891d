// Captions and hover names read aloud through the recording speaker of a headless world (what
// would be spoken, in which language), only when the setting is on; and captions and names drawn
// larger at a larger caption size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_manager.hpp"
#include "engine/input/input.hpp"
#include "engine/speech/speaker.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_controller.hpp"
#include "game/input/hover_name_label.hpp"
#include "game/ui/feedback_caption.hpp"
#include "game/ui/localized_text.hpp"
#include "tests/playthrough/chapter_run.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim {
namespace {

std::string Shown(const vg::Text& text) {
    std::string line;
    for (const vg::TextRun& run : text.Runs())
        line += run.text;
    return line;
}

class CaptionReading : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(run_.World().Scenes().LoadSceneNow(1, &error)) << error;
        run_.Frames(3);
        label_ = run_.World().FindObjectOfType<HoverNameLabel>();
        ASSERT_NE(label_, nullptr);
        speaker_ = vg::SpeechOutput::Of(run_.World()).Recording();
        ASSERT_NE(speaker_, nullptr) << "a headless world records what it would say";
    }
    LocalSettings& Settings() {
        return GameController::Instance()->GetGameState().GetLocalSettings();
    }
    void Press(const char* key) {
        vg::Input& input = run_.World().GetInput();
        input.KeyDown(key);
        input.KeyUp(key);
        run_.Frames(3);
    }
    const vg::Text& NameText() { return *label_->Label->GetComponent<vg::Text>(); }

    test::ScratchDir dir_{"caption-reading"};
    test::ChapterRun run_{dir_ / "save"};
    HoverNameLabel* label_ = nullptr;
    vg::RecordingSpeaker* speaker_ = nullptr;
};

TEST_F(CaptionReading, NamesAndCaptionsAreSpokenInTheTextLanguageOnlyWhenTurnedOn) {
    Press("Tab");
    ASSERT_TRUE(label_->Showing());
    EXPECT_TRUE(speaker_->Said().empty()) << "reading aloud is off by default";

    Settings().CaptionsReadAloud = true;
    ASSERT_TRUE(run_.World().Service<vg::Localization>()->SetLanguage("German"));
    Press("Tab");
    ASSERT_TRUE(label_->Showing());
    ASSERT_EQ(speaker_->Said().size(), 1u);
    EXPECT_EQ(speaker_->Said()[0], (vg::Utterance{Shown(NameText()), "de"}));

    // The locked door refuses with a line above the ground, which is read too.
    speaker_->Clear();
    run_.TapWorld({7.3f, 4.0f});
    auto* caption = run_.World().FindObjectOfType<FeedbackCaption>();
    ASSERT_NE(caption, nullptr);
    ASSERT_TRUE(run_.FramesUntil([&] { return !caption->ShownTerm().empty(); }, 60 * 8));
    run_.Frames(2);
    const auto* line = caption->Object().GetComponentInChildren<vg::Text>();
    ASSERT_NE(line, nullptr);
    const std::vector<vg::Utterance> said = speaker_->Said();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), (vg::Utterance{Shown(*line), "de"}));
}

// The name beside the cursor and the scene's goal line at the bottom: larger at each size (the
// goal taking a second line of its bar rather than shrinking back), and back at normal.
TEST_F(CaptionReading, NamesAndCaptionsGrowWithTheCaptionSize) {
    Press("Tab");
    ASSERT_TRUE(label_->Showing());
    const vg::Text* goal = nullptr;
    for (const auto* caption : run_.World().FindObjectsOfType<LocalizedText>())
        if (caption->Term == "walk.goal") goal = caption->GetComponent<vg::Text>();
    ASSERT_NE(goal, nullptr);
    std::vector<std::pair<int, int>> sizes;
    for (const CaptionSize size :
         {CaptionSize::Normal, CaptionSize::Large, CaptionSize::Largest, CaptionSize::Normal}) {
        Settings().CaptionTextSize = size;
        run_.Frames(2);
        sizes.emplace_back(NameText().FontSize, goal->FontSize);
    }
    EXPECT_LT(sizes[0].first, sizes[1].first);
    EXPECT_LT(sizes[1].first, sizes[2].first);
    EXPECT_LT(sizes[0].second, sizes[1].second);
    EXPECT_LT(sizes[1].second, sizes[2].second);
    EXPECT_EQ(sizes[3], sizes[0]);
}

}  // namespace
}  // namespace veldgrim
