// The hint button fades out while it cools down and comes back after; its caption used to stay
// behind on its own, a floating "Hint" where the button had been.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_manager.hpp"
#include "engine/ui/image.hpp"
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

}  // namespace
}  // namespace veldgrim
