// A run that starts straight in a level, as the testers' and development entry points do, plays
// on the saved game: it used to go with a fresh progress and save it over the stored one, so the
// herbs and scenes already reached were lost.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_manager.hpp"
#include "tests/playthrough/chapter_run.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim {
namespace {

using test::ChapterRun;

constexpr int kTower = 3;

bool HasHerb(const UserProgress& progress, int id) {
    for (const Collectable& c : progress.Collectables)
        if (c.ID == id) return true;
    return false;
}

void StartIn(ChapterRun& run, int scene) {
    std::string error;
    ASSERT_TRUE(run.World().Scenes().LoadSceneNow(scene, &error)) << error;
    run.Frames(2);
}

TEST(StartInLevel, ARunThatStartsInALevelKeepsTheSavedProgress) {
    const test::ScratchDir dir("start-in-level");
    {
        ChapterRun first(dir / "save");
        ASSERT_NO_FATAL_FAILURE(StartIn(first, kTower));
        first.TapWorld({-3.8f, 0.4f});
        ASSERT_TRUE(first.FramesUntil(
            [&] { return first.SavedProgress() && HasHerb(*first.SavedProgress(), 4); }, 600));
        first.Seconds(1);
    }
    ChapterRun again(dir / "save");
    ASSERT_NO_FATAL_FAILURE(StartIn(again, kTower));
    again.Seconds(1);
    EXPECT_FALSE(again.Object("Herb 4").ActiveInHierarchy()) << "the found herb stays found";
    const auto saved = again.SavedProgress();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(HasHerb(*saved, 4)) << "the stored progress was not replaced";
    EXPECT_EQ(saved->GameRuns, 2);
}

}  // namespace
}  // namespace veldgrim
