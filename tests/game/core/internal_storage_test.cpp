/*
 * Follows saved text from InternalStorage into the preferences store and, through a disk save and
 * a second store on the same directory, into a later run. Settings are one text under one key;
 * progress is a table from player id to text, kept under a second key, with the last player's id
 * under a third. Initialize has to run before progress can be loaded, and a store reads its
 * directory only when Load is called. The last test repeats the round trip through
 * StorageController.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/core/preferences.hpp"
#include "game/core/internal_storage.hpp"
#include "game/core/storage_controller.hpp"
#include "game/core/string_serialization_api.hpp"
#include "tests/game/core/save_fixtures.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim {
namespace {

namespace fs = std::filesystem;
using Api = StringSerializationAPI;

// A table built from these two texts is compared with a fixture file, so a change to a record's
// defaults or to its serialization means changing that file too.
const std::string kUnclaimed = Api::Serialize(UserProgress());
const std::string kPlayer12345 = Api::Serialize(test::Progress12345());

class InternalStorageTest : public ::testing::Test {
  protected:
    vg::Preferences MakeStore() {
        vg::Preferences store(dir_);
        // Turns an error reported by the store into a test failure, even where the test doesn't
        // check for one.
        store.onError = [](const std::string& message) { ADD_FAILURE() << message; };
        return store;
    }

    // Must stay declared before dir_, which is initialized from it.
    test::ScratchDir scratch_{"storage"};
    const fs::path dir_ = scratch_.Path();
    vg::log::Capture log_;
};

using InternalStorage = InternalStorageTest;

TEST_F(InternalStorage, SettingsTextIsStoredUnderItsKey) {
    auto store = MakeStore();
    veldgrim::InternalStorage storage(store);
    storage.Initialize();
    EXPECT_EQ(storage.LoadSettings(), "") << "no saved settings";
    storage.SaveSettings("{\"MusicEnabled\":false}");
    EXPECT_EQ(store.GetString("gameSettingsData"), "{\"MusicEnabled\":false}");
    EXPECT_EQ(storage.LoadSettings(), "{\"MusicEnabled\":false}");
}

TEST_F(InternalStorage, EmptyIdIsAPlayerAndNoIdChangesNothing) {
    auto store = MakeStore();
    veldgrim::InternalStorage storage(store);
    storage.Initialize();
    // No id means no player to save for, so neither the table nor the last player id is touched.
    // The empty id below is an ordinary key.
    storage.SaveProgress("first", std::nullopt);
    EXPECT_TRUE(store.All().empty());
    EXPECT_TRUE(storage.UsersProgress().Empty());

    storage.SaveProgress(kUnclaimed, std::string());
    EXPECT_EQ(storage.LastPlayerId(), "");
    EXPECT_TRUE(store.Has("lastPlayerId"));
    // The fallback tells a stored empty id from a missing key: a missing key would give "absent".
    EXPECT_EQ(store.GetString("lastPlayerId", "absent"), "");
    EXPECT_EQ(storage.LoadProgress(std::string()), kUnclaimed);

    storage.SaveProgress(kPlayer12345, "12345");
    const auto before = store.All();
    storage.SaveProgress("ignored", std::nullopt);
    EXPECT_EQ(store.All(), before);
    EXPECT_EQ(storage.LastPlayerId(), "12345") << "not even the last player id changes";
}

TEST_F(InternalStorage, TableIsWrittenWholeInFirstSavedOrder) {
    auto store = MakeStore();
    veldgrim::InternalStorage storage(store);
    storage.Initialize();
    storage.SaveProgress(kUnclaimed, std::string());
    storage.SaveProgress("older text", "12345");
    // Replaces the older text in place. The later save for the empty id doesn't move its entry
    // either, but it does make that player the last one.
    storage.SaveProgress(kPlayer12345, "12345");
    storage.SaveProgress(kUnclaimed, std::string());
    EXPECT_EQ(store.GetString("userProgressData"),
              test::ReadSaveFixture("progress_table_two_players.json"));
    EXPECT_EQ(store.GetString("lastPlayerId"), "");

    // This store works on the same directory but starts empty, since the first one was never saved
    // to disk and Load isn't called. Saving 12345 first now puts it ahead of the empty id, so the
    // order comes from the first save and not from sorting.
    auto otherStore = MakeStore();
    veldgrim::InternalStorage other(otherStore);
    other.Initialize();
    other.SaveProgress("b", "12345");
    other.SaveProgress("a", std::string());
    EXPECT_EQ(otherStore.GetString("userProgressData"), "{\"12345\":\"b\",\"\":\"a\"}");
}

TEST_F(InternalStorage, LoadWithoutIdUsesTheLastPlayerAlsoAfterARestart) {
    {
        auto store = MakeStore();
        veldgrim::InternalStorage storage(store);
        storage.Initialize();
        storage.SaveProgress(kUnclaimed, std::string());
        storage.SaveProgress(kPlayer12345, "12345");
        EXPECT_EQ(storage.LoadProgress(std::nullopt), kPlayer12345);
        // Without this the texts would stay in the first store's memory and the second run would
        // find nothing on disk.
        ASSERT_TRUE(storage.ForceSave());
    }
    // Drops the first run's messages, so the checks below can only be met by the second run.
    log_.Clear();
    auto store = MakeStore();
    ASSERT_TRUE(store.Load());
    veldgrim::InternalStorage storage(store);
    // The store is loaded by now, but the table and the last player id are taken from it in
    // Initialize.
    EXPECT_EQ(storage.LoadProgress(std::nullopt), "") << "nothing before Initialize";
    storage.Initialize();
    EXPECT_EQ(storage.LastPlayerId(), "12345");
    EXPECT_EQ(storage.LoadProgress(std::nullopt), kPlayer12345);
    EXPECT_TRUE(log_.Contains(vg::log::Level::Warning, "Last player Id was 12345"));
    EXPECT_TRUE(
        log_.Contains(vg::log::Level::Info, "Player with Id - 12345 progress was loaded..."));
    EXPECT_EQ(storage.LoadProgress(std::string()), kUnclaimed);

    log_.Clear();
    // An id that is given but unknown yields empty text; it doesn't fall back to the last player
    // as a missing id does.
    EXPECT_EQ(storage.LoadProgress(std::string("777")), "");
    EXPECT_TRUE(log_.Contains("Couldn't find save for player..."));
}

TEST_F(InternalStorage, UnreadableTableIsKeptAsideNotOverwritten) {
    auto store = MakeStore();
    // The text ends inside a string, so it can't be parsed as a table.
    store.SetString("userProgressData", "{\"12345\":\"cut off");
    store.SetString("userProgressData.unreadable", "an earlier backup");
    store.SetString("lastPlayerId", "12345");
    veldgrim::InternalStorage storage(store);
    storage.Initialize();
    EXPECT_TRUE(storage.UsersProgress().Empty());
    EXPECT_TRUE(log_.Contains(vg::log::Level::Error, "userProgressData"));
    EXPECT_EQ(store.GetString("userProgressData.unreadable"), "an earlier backup");
    // The plain backup name is taken, so the damaged text goes to the next numbered one and the
    // earlier backup survives.
    EXPECT_EQ(store.GetString("userProgressData.unreadable-2"), "{\"12345\":\"cut off");

    // The first save after the failure replaces the damaged table with one holding just this
    // player; the copy set aside is what still has the old text.
    storage.SaveProgress(kUnclaimed, std::string());
    EXPECT_EQ(store.GetString("userProgressData.unreadable-2"), "{\"12345\":\"cut off");
    EXPECT_EQ(Api::Deserialize<ProgressTable>(store.GetString("userProgressData"))->Size(), 1u);
}

TEST_F(InternalStorage, ControllerForwardsToTheDeviceStorage) {
    {
        auto store = MakeStore();
        StorageController controller(store);
        controller.Initialize();
        // Not a settings record at all: the storage passes the text through without parsing it.
        controller.SaveSettings("settings");
        controller.InternalStorageSave(kPlayer12345, "12345");
        ASSERT_TRUE(controller.Flush());
    }
    auto store = MakeStore();
    ASSERT_TRUE(store.Load());
    StorageController controller(store);
    controller.Initialize();
    EXPECT_EQ(controller.LoadSettings(), "settings");
    // With no id given, the player comes from the last player id written by the first controller.
    EXPECT_EQ(controller.InternalStorageLoad(std::nullopt), kPlayer12345);
    EXPECT_EQ(controller.GetInternalStorage().UsersProgress().Size(), 1u);
}

}  // namespace
}  // namespace veldgrim
