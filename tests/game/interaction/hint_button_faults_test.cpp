// The hint button fades out while it cools down and comes back after; its caption used to stay
// behind on its own, a floating "Hint" where the button had been.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_manager.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/interaction/interaction_button.hpp"
#include "tests/playthrough/chapter_run.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim {
namespace {

constexpr int kCrates = 4;

TEST(HintButtonFaults, TheCaptionFadesAndReturnsWithTheButton) {
    const test::ScratchDir dir("hint-button");
    test::ChapterRun run(dir / "save");
    std::string error;
    ASSERT_TRUE(run.World().Scenes().LoadSceneNow(kCrates, &error)) << error;
    run.Frames(2);
    const auto& picture = run.Get<vg::Image>("UI/HighlightButton");
    const auto& caption = run.Get<vg::Text>("UI/HighlightButton/Label");
    ASSERT_FLOAT_EQ(caption.Color.a, 1.0f);

    run.TapWidget("UI/HighlightButton");
    run.Seconds(1);
    EXPECT_FLOAT_EQ(picture.Color.a, 0.0f);
    EXPECT_FLOAT_EQ(caption.Color.a, 0.0f) << "the caption fades with the button";

    run.Seconds(62);  // the cooldown, then the fade back in
    EXPECT_FLOAT_EQ(picture.Color.a, 1.0f);
    EXPECT_FLOAT_EQ(caption.Color.a, 1.0f);
}

// The caption sits inside the round button in every language; the Polish word ran over its rim.
TEST(HintButtonFaults, TheCaptionFitsInsideTheRoundButtonInEveryLanguage) {
    for (const char* language : {"English", "Polish", "German", "French", "Italian", "Spanish",
                                 "Portuguese", "Russian", "Chinese"}) {
        for (const glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(960, 540)}) {
            SCOPED_TRACE(std::string(language) + " at " + std::to_string(screen.x));
            const test::ScratchDir dir("hint-button");
            test::ChapterRun run(dir / "save");
            run.World().App().SetScreenSize(screen);
            std::string error;
            ASSERT_TRUE(run.World().Scenes().LoadSceneNow(kCrates, &error)) << error;
            run.Frames(2);
            ASSERT_TRUE(run.World().Service<vg::Localization>()->SetLanguage(language));
            run.Frames(2);
            const auto& caption = run.Get<vg::Text>("UI/HighlightButton/Label");
            const auto picture = caption.Picture();
            ASSERT_TRUE(picture);
            const float button =
                run.Get<vg::RectTransform>("UI/HighlightButton").ScreenBounds().width;
            // The rim of the circle takes the outer tenth on each side.
            EXPECT_LE(static_cast<float>(picture->Width()), 0.8f * button)
                << "\"" << caption.Content << "\"";
        }
    }
}

}  // namespace
}  // namespace veldgrim
