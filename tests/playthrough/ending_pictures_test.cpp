// Each ending's picture played on its own from its start: its lines and music, the Credits button
// into the menu after the end, the credits first there, and no Continue to an ending afterwards.
#include <gtest/gtest.h>

#include <string>

#include "tests/playthrough/chapter_checks.hpp"
#include "tests/playthrough/chapter_run.hpp"
#include "tests/playthrough/scenes/ending_pictures_play.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim::test {
namespace {

TEST(EndingPictures, EachLeadsToTheCreditsAndTheMenuWithoutContinue) {
    for (const int index : {kTrueEndingPicture, kFalseEndingPicture}) {
        SCOPED_TRACE("scene " + std::to_string(index));
        const ScratchDir dir("ending_pictures");
        ChapterRun run(dir / "save");
        run.Launch();
        ASSERT_EQ(LoadNow(run, index), "");
        run.TakeHeard();
        ASSERT_NO_FATAL_FAILURE(
            PlayEndingPicture(run, index, "ending_picture_" + std::to_string(index)));
        ASSERT_NO_FATAL_FAILURE(PlayCreditsAfterEnd(run));
        const auto progress = run.SavedProgress();
        ASSERT_TRUE(progress);
        EXPECT_GE(progress->LastScene(), index) << "the ending is recorded, and not continued";
    }
}

}  // namespace
}  // namespace veldgrim::test
