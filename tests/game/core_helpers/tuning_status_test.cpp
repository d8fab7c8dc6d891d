/*
 * Pins down the table of tuning entries and the status lines that TuningOptions produces. One test
 * compares the entry table with literal rows by index, so order counts as well as content. The
 * next calls the text formatters directly, then fills a GameState by hand and checks what the
 * status entries make of it. The last looks at where the live state comes from: null without a
 * world, and the game controller's own object, by address, once a world exists.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/preferences.hpp"
#include "engine/core/world.hpp"
#include "game/core/game_controller.hpp"
#include "game/debug/tuning_options.hpp"

namespace veldgrim {
namespace {

TEST(GameTuningOptions, EveryEntryWithItsDefaultCategoryPositionAndStep) {
    // Rows follow the order of TuningOptions::Entries(), while position restarts at 0 in each
    // category. A new entry therefore needs its row at the same index, and later positions in its
    // category move up by one.
    struct Row {
        const char* name;
        double value;
        const char* category;
        int position;
        std::optional<double> step;
    };
    const Row rows[] = {
        {"ArtemisiaVisibilityTime", 3, "Settings", 0, std::nullopt},
        {"RateUsPlayTime", 15, "Settings", 1, std::nullopt},
        {"RateUsAddTime", 5, "Settings", 2, std::nullopt},
        {"ReminderNumber", 3, "Settings", 3, std::nullopt},
        {"SwipeVelocity", 25, "Settings", 4, std::nullopt},
        {"WaterLevelPlayerSpeed", 2.5, "Settings", 5, 0.25},
        {"HighlightCooldownSeconds", 60, "Settings", 6, 1},
        {"TutorialSwipeSeconds", 3, "Settings", 7, 0.1},
        {"HighlightNumber", 3, "Settings", 8, 1},
        {"DragHighlightStrength", 0.5, "Settings", 9, 0.1},
        {"InventoryScale", 1.1f, "Settings", 10, 0.05},
        {"TopOffset", -10, "Settings", 11, 1},
        {"RightOffset", -70, "Settings", 12, 1},
        {"ItemAlpha", 0.5, "Settings", 13, 0.05},
        {"AreaHeight", 280, "Cutscene", 0, 10},
        {"InitialOffset", 16, "Cutscene", 1, 1},
        {"ScrollSpeed", 6, "Cutscene", 2, 0.5},
        {"FontSize", 54, "Cutscene", 3, 1},
        {"LineSpacing", 0, "Cutscene", 4, 1},
    };
    const TuningOptions defaults;
    // Must stop the test on a mismatch, because the loop indexes both tables with one counter.
    ASSERT_EQ(TuningOptions::Entries().size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        const TuningOptions::Entry& entry = TuningOptions::Entries()[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(entry.name, row.name);
        // The comparison is exact. InventoryScale is written as 1.1f because a float 1.1 widened
        // to double differs from the double 1.1; values such as 2.5 or 0.5 are the same in both.
        EXPECT_EQ(entry.get(defaults), row.value);
        EXPECT_EQ(entry.category, row.category);
        EXPECT_EQ(entry.position, row.position);
        EXPECT_EQ(entry.step, row.step);
    }
}

TEST(GameTuningOptions, StatusTextsOfTheGameState) {
    // The sum is 93784.9 s. Without the whole day of 86400 s, 7384.9 s remain: 2 h, 3 min and 4.9
    // s, whose fraction is cut off, not rounded up to 5.
    EXPECT_EQ(TuningOptions::TimePlayedText(26 * 3600 + 3 * 60 + 4.9), "2h 3min 4sec")
        << "whole days are not shown";
    EXPECT_EQ(TuningOptions::TimePlayedText(0), "0h 0min 0sec");
    // Every id is followed by the separator, the last one too, which is why an empty list gives an
    // empty text.
    EXPECT_EQ(TuningOptions::CollectablesIdText({{3}, {12}, {5}}), "3 | 12 | 5 | ");
    EXPECT_EQ(TuningOptions::CollectablesIdText({}), "");
    std::vector<bool> flags(15, false);
    flags[0] = flags[13] = true;
    EXPECT_EQ(TuningOptions::AchievementsText(flags),
              "1 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 1 | 0 | ");

    GameState state;
    state.SetLastVisitedScene(4);
    state.SetIsRatingDeclined(true);
    state.SetGameRuns(3);
    state.SetPlayerId("g1");
    state.SetLastScene(6);
    state.GetUserProgress().PopUpDisplayedTimes = 2;
    state.SetTimePlayed(3725);
    state.SetCollectables({{8}});
    // Collecting by name makes the check independent of the entries' order, while a missing or
    // additional name still fails it.
    std::map<std::string, std::string> shown;
    for (const auto& entry : TuningOptions::StatusEntries())
        shown[entry.name] = entry.text(state);
    const std::map<std::string, std::string> expected = {
        {"LastVisitedScene", "4"},
        {"IsRated", "false"},
        {"IsRatingDeclined", "true"},
        {"GameRuns", "3"},
        {"PlayerId", "g1"},
        {"LastScene", "6"},
        {"Reminders", "2"},
        {"TimePlayed", "1h 2min 5sec"},
        {"CollectablesId", "8 | "},
        {"Achievements", TuningOptions::AchievementsText(std::vector<bool>(15, false))},
    };
    EXPECT_EQ(shown, expected);
}

TEST(GameTuningOptions, TheStatusShowsTheGameControllersState) {
    EXPECT_EQ(TuningOptions::State(), nullptr) << "no world, no game controller";
    // The process id keeps test processes that run at the same time out of each other's directory.
    const auto dir =
        std::filesystem::temp_directory_path() / ("veldgrim-status-" + std::to_string(::getpid()));
    {
        // The inner scope ends the world and its services before their directory is removed below.
        vg::World world(vg::WorldConfig{VELDGRIM_DATA_DIR});
        world.SetService(std::make_shared<vg::Preferences>(dir));
        const GameState* state = TuningOptions::State();
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state, &GameController::Instance()->GetGameState());
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace veldgrim
