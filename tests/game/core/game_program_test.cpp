// The real program, run twice on one save directory: what a first launch leaves on disk, and the
// second launch counting on it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "engine/core/preferences.hpp"
#include "tests/game/core/game_launch.hpp"
#include "tests/support/scratch_dir.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFirstLaunchSettings =
    "{\"MusicEnabled\":true,\"SoundEnabled\":true,\"SpeechEnabled\":true,\"MusicVolume\":1.0,"
    "\"SoundVolume\":1.0,\"SpeechVolume\":1.0,\"CurrentLanguage\":\"English\","
    "\"TextCurrentLanguage\":\"English\",\"TutorialWasPlayed\":true,\"CaptionsReadAloud\":false,"
    "\"CaptionTextSize\":\"Normal\"}";

// The progress table with the unclaimed progress of a first launch: saved in the first frame,
// before any play time was counted.
constexpr const char* kFirstLaunchProgress =
    "{\"\":\"{\\\"LastVisitedScene\\\":0,\\\"Collectables\\\":[],\\\"Achievements\\\":[false,"
    "false,false,false,false,false,false,false,false,false,false,false,false,false,false],"
    "\\\"IsRated\\\":false,\\\"IsRatingDeclined\\\":false,\\\"PopUpDisplayedTimes\\\":0,"
    "\\\"GameRuns\\\":1,\\\"PlayerId\\\":\\\"\\\",\\\"TimePlayed\\\":0.0,\\\"_LastScene\\\":0}\"}";

using veldgrim::test::ProgramResult;

ProgramResult RunGame(const fs::path& saveDir, const std::string& extra = "") {
    return veldgrim::test::RunProgram(saveDir, "--frames 5 " + extra);
}

class GameProgramSceneTest : public ::testing::Test {
  protected:
    vg::Preferences Saved() const {
        vg::Preferences store(dir_);
        EXPECT_TRUE(store.Load());
        return store;
    }
    veldgrim::test::ScratchDir scratch_{"program"};
    const fs::path dir_ = scratch_.Path();
};

TEST_F(GameProgramSceneTest, AFirstLaunchSavesTheThreeKeysAndTheNextCountsOnThem) {
    const ProgramResult first = RunGame(dir_);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("Language set to: English(Voice) English(Text)"), std::string::npos)
        << first.output;
    const vg::Preferences afterFirst = Saved();
    EXPECT_EQ(afterFirst.All().size(), 3u);
    EXPECT_EQ(afterFirst.GetString("gameSettingsData"), kFirstLaunchSettings);
    EXPECT_EQ(afterFirst.GetString("userProgressData"), kFirstLaunchProgress);
    EXPECT_EQ(afterFirst.GetString("lastPlayerId", "absent"), "");

    // A Polish device now: the languages of the first launch stay.
    const ProgramResult second = RunGame(dir_, "--language pl");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("Game loaded..."), std::string::npos) << second.output;
    const vg::Preferences afterSecond = Saved();
    EXPECT_EQ(afterSecond.GetString("gameSettingsData"), kFirstLaunchSettings);
    std::string expected = kFirstLaunchProgress;
    expected.replace(expected.find("GameRuns\\\":1"), 12, "GameRuns\\\":2");
    EXPECT_EQ(afterSecond.GetString("userProgressData"), expected);
}

}  // namespace
