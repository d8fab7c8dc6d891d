// Saving and reading the device saves with a progress table of many players: each save rewrites
// the whole table, so its cost grows with every player ever saved on the device.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/preferences.hpp"
#include "game/core/game_state.hpp"
#include "game/core/saved_records.hpp"
#include "game/core/storage_controller.hpp"
#include "game/core/string_serialization_api.hpp"

namespace {

using veldgrim::StringSerializationAPI;

// A progress of a few hundred bytes: a game well under way.
veldgrim::UserProgress PlayedProgress(const std::string& playerId) {
    veldgrim::UserProgress progress;
    progress.LastVisitedScene = 17;
    progress.SetLastScene(21);
    for (int id = 1; id <= 12; ++id)
        progress.Collectables.push_back({id * 3});
    for (std::size_t i = 0; i < progress.Achievements.size(); i += 2)
        progress.Achievements[i] = true;
    progress.PopUpDisplayedTimes = 2;
    progress.GameRuns = 48;
    progress.PlayerId = playerId;
    progress.TimePlayed = 26473.318;
    return progress;
}

std::string PlayerId(int n) { return "g" + std::to_string(1000000000000000000LL + n); }

// A store holding `players` players' progress, the last of them saved last.
void FillStore(vg::Preferences& store, int players) {
    veldgrim::StorageController storage(store);
    storage.Initialize();
    for (int n = 0; n < players; ++n)
        storage.InternalStorageSave(StringSerializationAPI::Serialize(PlayedProgress(PlayerId(n))),
                                    PlayerId(n));
}

// What SaveGame does apart from writing the store to disk: the settings text, the progress text,
// and the whole table text.
void BM_SaveGameSerialization(benchmark::State& state) {
    vg::Preferences store("unused-never-saved");
    const int players = static_cast<int>(state.range(0));
    FillStore(store, players);
    veldgrim::StorageController storage(store);
    storage.Initialize();
    veldgrim::GameState game;
    game.SetUserProgress(PlayedProgress(PlayerId(players - 1)));
    for (auto _ : state) {
        storage.SaveSettings(StringSerializationAPI::Serialize(game.GetLocalSettings()));
        const veldgrim::UserProgress& progress = game.GetUserProgress();
        storage.InternalStorageSave(StringSerializationAPI::Serialize(progress), progress.PlayerId);
    }
    state.counters["table_bytes"] = static_cast<double>(store.GetString("userProgressData").size());
}
BENCHMARK(BM_SaveGameSerialization)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

// The launch's read: the table and the last player id from the store, then that player's
// progress record.
void BM_ReadProgressTable(benchmark::State& state) {
    vg::Preferences store("unused-never-saved");
    FillStore(store, static_cast<int>(state.range(0)));
    veldgrim::StorageController storage(store);
    for (auto _ : state) {
        storage.Initialize();
        const veldgrim::InternalStorage& device = storage.GetInternalStorage();
        // Found directly rather than through LoadProgress, whose log lines would be timed too.
        benchmark::DoNotOptimize(
            veldgrim::ReadUserProgress(*device.UsersProgress().Find(device.LastPlayerId())));
    }
}
BENCHMARK(BM_ReadProgressTable)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
