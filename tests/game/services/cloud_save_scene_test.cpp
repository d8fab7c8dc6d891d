// The game controller's sign-in and cloud handlers with the desktop game services: a device's
// progress claimed, replaced, taken from the cloud or merged with it; the spinner; uploads.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/surface.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/progress_table.hpp"
#include "game/core/string_serialization_api.hpp"
#include "game/services/cloud_directory.hpp"
#include "game/services/cloud_loader.hpp"
#include "game/services/services_data.hpp"
#include "tests/game/services/services_world.hpp"

namespace veldgrim {
namespace {

namespace fs = std::filesystem;
using Api = StringSerializationAPI;
using test::ScratchDir;
using test::ServicesWorld;

// Each test gets one scratch directory, with the device's store in "device" and the shared cloud
// in "cloud", and one log capture. The tests prepare those folders first, then start a
// ServicesWorld on them and follow the handlers through the lines they log. The capture outlives
// each world, so its lines add up until they are cleared.
class CloudSaveSceneTest : public ::testing::Test {
  protected:
    CloudSaveSceneTest() : dir_("cloud-save") {}

    // The cloud folder is set explicitly so that it is the same path SeedCloudProgress and the
    // tests write to before the world starts.
    ServicesWorld::Setup WorldSetup() const {
        ServicesWorld::Setup setup = ServicesWorld::In(dir_);
        setup.cloudDir = dir_.Path() / "cloud";
        return setup;
    }
    // The device's store as an earlier run left it: the settings and the players' progress, the
    // last one saved last.
    void StoreOnDevice(const LocalSettings& settings,
                       const std::vector<std::pair<std::string, UserProgress>>& players) const {
        // The table has one entry per player id, and the empty id is a valid key that stands for
        // progress nobody has claimed. The list must not be empty, because its last entry supplies
        // "lastPlayerId", the player whose progress is in play at the next start.
        vg::Preferences store(dir_.Path() / "device");
        ProgressTable table;
        for (const auto& [player, progress] : players)
            table.Set(player, Api::Serialize(progress));
        store.SetString("gameSettingsData", Api::Serialize(settings));
        store.SetString("userProgressData", Api::Serialize(table));
        store.SetString("lastPlayerId", players.back().first);
        ASSERT_TRUE(store.Save());
    }
    void StoreOnDevice(const LocalSettings& settings, const std::string& player,
                       const UserProgress& progress) const {
        StoreOnDevice(settings, {{player, progress}});
    }
    // Runs until the sign-in's cloud load has been settled by one of the handlers.
    void Settle(ServicesWorld& run, int frameLimit = 20) {
        // One line comes from the handler that found a cloud copy, the other from the handler that
        // did not, so either ends the wait. The whole capture is searched: a test that starts a
        // second world has to clear the log first, or the line of the earlier run ends the wait at
        // once. A timeout is recorded as a failure but returns only from this helper, so the
        // caller carries on.
        ASSERT_TRUE(run.StepUntil(
            [&] {
                return log_.Contains("Success! Game state loaded from cloud...") ||
                       log_.Contains("Couldn't find game state in cloud. Local test...");
            },
            frameLimit));
        run.Frames(1);
    }
    // Empties the device, the cloud and the log for the next case of a table.
    void FreshCase() {
        // The scratch directory itself is removed too and has to be made again, since the fixture
        // creates it just once per test.
        fs::remove_all(dir_.Path());
        fs::create_directories(dir_.Path());
        log_.Clear();
    }
    // A player's progress at scene `lastScene`.
    static UserProgress ProgressOf(const std::string& player, int lastScene) {
        UserProgress progress;
        progress.PlayerId = player;
        progress.SetLastScene(lastScene);
        return progress;
    }
    // g1's progress in the cloud as another device committed it, at scene `lastScene`.
    void SeedCloudProgress(int lastScene) const {
        // The id is g1 because that is the player the services sign in as in these tests.
        UserProgress cloud;
        cloud.PlayerId = "g1";
        cloud.SetLastScene(lastScene);
        test::SeedSnapshot(dir_.Path() / "cloud", "g1", Api::Serialize(cloud), 1000);
    }
    std::vector<std::string> ReportedAchievements(ServicesWorld& run) const {
        return run.Services().UnlockedAchievements();
    }

    ScratchDir dir_;
    vg::log::Capture log_;
};

TEST_F(CloudSaveSceneTest, WithoutACloudCopyTheDeviceProgressIsClaimedOrReplaced) {
    struct Case {
        const char* name;
        std::string localPlayer;  // whose progress is in play
        bool deviceHasG1;         // the device also holds g1's progress from an earlier sign-in
        bool openFails;           // the snapshot fails to open instead of being missing
        int lastScene;            // g1's afterwards
        const char* line;
    };
    // The scene number shows whose progress ended up in play: 7 is the progress that was in play
    // on the device, 11 is g1's own from an earlier sign-in, and 0 is a fresh save.
    const Case cases[] = {
        {"unclaimed progress is claimed", "", false, false, 7,
         "Default game state found. Claiming..."},
        {"another player's progress is replaced", "other", false, false, 0,
         "New save file requested..."},
        {"g1's own progress on the device is taken, not the unclaimed one", "", true, false, 11,
         "Progress of the player found on the device. Taking it..."},
        {"g1's own progress on the device is taken, not a fresh one", "other", true, false, 11,
         "Progress of the player found on the device. Taking it..."},
        {"the same when the snapshot fails to open", "other", true, true, 11,
         "Progress of the player found on the device. Taking it..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No case here seeds a cloud copy, so emptying the device is enough to start the next one.
        fs::remove_all(dir_.Path() / "device");
        log_.Clear();
        LocalSettings settings;
        settings.MusicEnabled = false;
        settings.TextCurrentLanguage = TextLanguage::LanguageType::Polish;
        settings.CurrentLanguage = SpeechLanguage::LanguageType::German;
        UserProgress local;
        local.PlayerId = c.localPlayer;
        local.SetLastScene(7);
        local.Collectables = {{3}};
        UserProgress g1;
        g1.PlayerId = "g1";
        g1.SetLastScene(11);
        g1.Collectables = {{5}, {6}};
        // The progress in play goes last in the list, so it is the one "lastPlayerId" names, and
        // g1's own entry has to be found by its id rather than by being the latest.
        if (c.deviceHasG1)
            StoreOnDevice(settings, {{"g1", g1}, {c.localPlayer, local}});
        else
            StoreOnDevice(settings, c.localPlayer, local);

        ServicesWorld::Setup setup = WorldSetup();
        if (c.openFails) setup.failures = {ServiceOperation::Open};
        ServicesWorld run(setup);
        Settle(run);
        // A missing snapshot and a forced failure both arrive as a failed open, so this line is
        // expected in every case, and the handler falls back to the device in the same way.
        EXPECT_TRUE(log_.Contains(vg::log::Level::Error, "Opening snapshot failed: "));
        EXPECT_TRUE(log_.Contains(c.line));
        const GameState& state = run.State();
        EXPECT_EQ(state.GetPlayerId(), "g1");
        EXPECT_EQ(state.GetLastScene(), c.lastScene);
        // The number of collectables follows from the scene: 11 means g1's two, 7 means the single
        // one of the claimed progress, and 0 means none. A mix of two players' progress would
        // break the pairing.
        const std::size_t collected = c.lastScene == 11 ? 2u : c.lastScene == 7 ? 1u : 0u;
        EXPECT_EQ(state.GetCollectables().size(), collected);
        EXPECT_EQ(state.GetLocalSettings(), settings) << "the settings stay";

        // A second store is loaded from disk while the run is still alive, so this passes only if
        // the handler saved without waiting for the world to shut down.
        vg::Preferences onDisk(dir_.Path() / "device");
        ASSERT_TRUE(onDisk.Load());
        EXPECT_EQ(onDisk.GetString("lastPlayerId"), "g1") << "saved at once";
        const auto saved = Api::Deserialize<UserProgress>(test::StoredProgressText(onDisk, "g1"));
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->LastScene(), c.lastScene);
        // Only the first case is left out, where the unclaimed progress itself became g1's. In the
        // third case the empty id still has an entry of its own at scene 7, because g1's progress
        // was taken instead of it.
        if (c.localPlayer != "" || c.deviceHasG1) {
            const auto other =
                Api::Deserialize<UserProgress>(test::StoredProgressText(onDisk, c.localPlayer));
            ASSERT_TRUE(other.has_value()) << "the progress that was in play stays on the device";
            EXPECT_EQ(other->LastScene(), 7);
        }
    }
}

TEST_F(CloudSaveSceneTest, TheCloudCopyIsMergedWithTheDeviceProgressAndItsAchievementsReported) {
    UserProgress local;
    local.PlayerId = "g1";
    // The device has flags 0 and 3, the cloud has 3 and 14. The merge keeps a flag set on either
    // side, which gives 0, 3 and 14.
    local.Achievements[0] = local.Achievements[3] = true;  // 0 earned offline
    local.SetLastScene(5);
    local.LastVisitedScene = 5;
    local.Collectables = {{2}, {7}};
    local.TimePlayed = 100;
    StoreOnDevice(LocalSettings(), "g1", local);
    UserProgress cloud;
    cloud.PlayerId = "g1";
    cloud.Achievements[3] = cloud.Achievements[14] = true;
    cloud.SetLastScene(12);
    cloud.Collectables = {{7}, {9}, {2}, {4}};
    cloud.TimePlayed = 5000;
    test::SeedSnapshot(dir_.Path() / "cloud", "g1", Api::Serialize(cloud), 5000000);

    ServicesWorld run(WorldSetup());
    Settle(run);
    EXPECT_TRUE(log_.Contains("Snapshot retrieved. Loading data..."));
    EXPECT_TRUE(log_.Contains(vg::log::Level::Warning, "Merging..."));
    EXPECT_TRUE(log_.Contains(vg::log::Level::Warning, "Resolving conflict!"));
    const GameState& state = run.State();
    EXPECT_EQ(state.GetLastScene(), 12);
    // The merge does not take one side as a whole: the last scene 12 comes from the cloud, while
    // the last visited scene 5 stays the device's.
    EXPECT_EQ(state.GetLastVisitedScene(), 5);
    // The time goes on counting while the world runs, so a range is checked: a little over the
    // device's 100, and far from the cloud's 5000.
    EXPECT_GE(state.GetTimePlayed(), 100.0);
    EXPECT_LT(state.GetTimePlayed(), 200.0) << "the device's play time wins";
    // The device's collectables keep their order and come first. The cloud's {7}, {9}, {2}, {4}
    // then add only what is new, in their own order, so {9} and {4} follow and nothing appears
    // twice.
    EXPECT_EQ(state.GetCollectables(), (std::vector<Collectable>{{2}, {7}, {9}, {4}}));
    std::vector<bool> flags(kAchievementCount, false);
    flags[0] = flags[3] = flags[14] = true;
    EXPECT_EQ(state.GetAchievements(), flags);

    const ServicesData& data = *ServicesData::Of(VELDGRIM_DATA_DIR);
    // The position of a flag is also the position of its achievement in the services data, so
    // flags 0, 3 and 14 have to appear as the ids at those positions.
    EXPECT_EQ(ReportedAchievements(run),
              (std::vector<std::string>{data.achievements[0].id, data.achievements[3].id,
                                        data.achievements[14].id}))
        << "every set flag reaches the services, the offline one too";
    EXPECT_FALSE(run.Controller().GetCloudLoader()->Object().ActiveInHierarchy())
        << "the device had progress: no spinner";
}

// Nothing is stored on the device, so there is nothing to merge with, and the handler takes the
// cloud's progress as it is.
TEST_F(CloudSaveSceneTest, AFreshDeviceTakesTheCloudCopyUnchanged) {
    UserProgress cloud;
    cloud.PlayerId = "g1";
    cloud.SetLastScene(9);
    cloud.GameRuns = 30;
    test::SeedSnapshot(dir_.Path() / "cloud", "g1", Api::Serialize(cloud), 1000);
    ServicesWorld run(WorldSetup());
    Settle(run);
    EXPECT_TRUE(log_.Contains(vg::log::Level::Warning, "Local file is null..."));
    EXPECT_EQ(run.State().GetLastScene(), 9);
    EXPECT_EQ(run.State().GetGameRuns(), 30) << "the cloud copy is used unchanged";
}

TEST_F(CloudSaveSceneTest, TheSpinnerCoversTheDownloadForAPlayerTheDeviceHasNoProgressOf) {
    struct Case {
        const char* name;
        bool deviceHasG1;
        bool spinner;
    };
    for (const Case& c : {Case{"a player new to the device", false, true},
                          Case{"a player the device knows", true, false}}) {
        SCOPED_TRACE(c.name);
        FreshCase();
        // Another player saved last: the device has progress, just not necessarily g1's.
        const UserProgress other = ProgressOf("other", 0);
        // In both cases "other" is the last player saved, so the device starts with progress in
        // play. The spinner has to depend on whether g1 has an entry, not on whether the device is
        // empty.
        if (c.deviceHasG1)
            StoreOnDevice(LocalSettings(), {{"g1", ProgressOf("g1", 4)}, {"other", other}});
        else
            StoreOnDevice(LocalSettings(), "other", other);
        SeedCloudProgress(9);

        // The services' own order: the sign-in, then (a latency later) the player, then the
        // snapshot.
        ServicesWorld::Setup setup = WorldSetup();
        // With answers half a second apart there are frames between the sign-in, the player and
        // the snapshot, so the condition below can see the spinner during each of these stages.
        setup.latency = 0.5;
        ServicesWorld run(setup);
        CloudLoader& spinner = *run.Controller().GetCloudLoader();
        bool shown = false;
        bool shownBeforeThePlayer = false;
        ASSERT_TRUE(run.StepUntil(
            [&] {
                if (spinner.Object().ActiveInHierarchy()) {
                    shown = true;
                    // While the player's id is unknown, nobody can tell whether the device has
                    // that player's progress, so the spinner showing this early would be a mistake
                    // in both cases.
                    if (!run.Mobile().PlayerId()) shownBeforeThePlayer = true;
                }
                return log_.Contains("Success! Game state loaded from cloud...");
            },
            60));
        EXPECT_EQ(shown, c.spinner);
        EXPECT_FALSE(shownBeforeThePlayer);
        // The cloud's scene 9 is expected in both cases, because g1's scene on the device is at
        // most 4.
        EXPECT_EQ(run.State().GetLastScene(), 9);
        run.Frames(3);
        EXPECT_FALSE(spinner.Object().ActiveInHierarchy()) << "hidden once the download is in";
    }
}

TEST_F(CloudSaveSceneTest, WithoutThePlayersIdNoCloudProgressIsMergedIntoAnyones) {
    StoreOnDevice(LocalSettings(), "other", ProgressOf("other", 2));
    UserProgress cloud;
    cloud.PlayerId = "g1";
    cloud.SetLastScene(12);
    cloud.Collectables = {{1}, {2}};
    cloud.Achievements[5] = true;
    test::SeedSnapshot(dir_.Path() / "cloud", "g1", Api::Serialize(cloud), 1000);

    ServicesWorld::Setup setup = WorldSetup();
    // The sign-in itself succeeds and only the question who the player is fails, so the controller
    // is signed in without an id to match the cloud copy against.
    setup.failures = {ServiceOperation::Player};
    ServicesWorld run(setup);
    ASSERT_TRUE(run.StepUntil([&] { return log_.Contains("Couldn't get the signed-in player"); }));
    // The frames after the failure give a download that was started anyway time to arrive, so the
    // lines checked next are missing because nothing happened and not because it was too early.
    run.Frames(20);
    EXPECT_FALSE(log_.Contains("Merging..."));
    EXPECT_FALSE(log_.Contains("Success! Game state loaded from cloud..."));
    const GameState& state = run.State();
    EXPECT_EQ(state.GetPlayerId(), "other");
    EXPECT_EQ(state.GetLastScene(), 2) << "g1's cloud progress is not the other player's";
    EXPECT_TRUE(state.GetCollectables().empty());
    EXPECT_FALSE(state.GetAchievements()[5]);
    // The stored entry is checked as well as the state in play, since a wrong merge could have
    // been saved under "other".
    const auto stored =
        Api::Deserialize<UserProgress>(test::StoredProgressText(run.Prefs(), "other"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->LastScene(), 2);
    EXPECT_FALSE(run.Controller().GetCloudLoader()->Object().ActiveInHierarchy());
}

// A provider that knows the player when it reports the sign-in.
class KnownPlayerMobile : public MobileController {
  public:
    // The player is set before the event is raised, so handlers that ask for the id while the
    // event runs already get it. With the order reversed they would see a sign-in without a
    // player.
    void SignInAs(const std::string& id) {
        SetPlayer(true, id);
        SignInEvent.Invoke();
    }
};

TEST_F(CloudSaveSceneTest, TheSpinnerCoversTheDownloadForAPlayerNewToTheDeviceForTenSecondsAtMost) {
    SeedCloudProgress(9);
    ServicesWorld::Setup setup = WorldSetup();
    // The latency is longer than the spinner's ten seconds, so the spinner has to give up before
    // the download answers.
    setup.latency = 15;
    ServicesWorld run(setup);
    auto mobile = std::make_unique<KnownPlayerMobile>();
    KnownPlayerMobile& provider = *mobile;
    // The controller takes ownership, and moving the pointer does not move the object, so the
    // reference taken above stays usable for as long as the controller keeps this provider.
    run.Controller().SetMobile(std::move(mobile));
    // The provider only reports a sign-in, it does not perform one with the services. They need
    // their own signed-in player before the snapshot can be opened.
    run.Services().InteractiveSignIn([](const SignInResult&) {});
    run.Frames(151);  // the services' own sign-in answers
    ASSERT_TRUE(run.Services().SignedIn());

    CloudLoader& spinner = *run.Controller().GetCloudLoader();
    EXPECT_FALSE(spinner.Object().ActiveInHierarchy());
    provider.SignInAs("g1");
    ASSERT_TRUE(spinner.Object().ActiveInHierarchy()) << "the device has no progress of g1";
    run.World().SetTimeScale(0);  // a paused game: the spinner runs on real time
    const float startAngle = spinner._Rotator->GetTransform().LocalEulerAngles().z;
    // A frame lasts 0.1 s here, so three frames cover the fade. With the 96 that follow, 99 frames
    // or 9.9 s have passed and the spinner must still be there. Two more make 10.1 s, just past
    // the limit, and the warning has to be logged.
    run.Frames(3);
    EXPECT_FLOAT_EQ(spinner._CanvasGroup->Alpha, 1.0f) << "faded in over 0.2 s";
    run.Frames(96);
    EXPECT_TRUE(spinner.Object().ActiveInHierarchy());
    EXPECT_NE(spinner._Rotator->GetTransform().LocalEulerAngles().z, startAngle) << "it turns";
    EXPECT_FALSE(log_.Contains("Couldn't establish connection with cloud..."));
    run.Frames(2);
    EXPECT_TRUE(
        log_.Contains(vg::log::Level::Warning, "Couldn't establish connection with cloud..."));
    run.Frames(3);
    EXPECT_FALSE(spinner.Object().ActiveInHierarchy()) << "faded out and switched off";
    EXPECT_NEAR(spinner._TimeElapsed, 10.0f, 0.15f);

    // The download still arrives later and is handled.
    run.World().SetTimeScale(1);
    // By now 104 frames, or 10.4 s, have passed since the sign-in. An answer due after 15 s is
    // still about 46 frames away, more than the default limit of 20 allows.
    Settle(run, 60);
    EXPECT_EQ(run.State().GetLastScene(), 9);
}

TEST_F(CloudSaveSceneTest, TheSpinnerHidesAsSoonAsTheDownloadIsSettled) {
    ServicesWorld run(WorldSetup());
    auto mobile = std::make_unique<KnownPlayerMobile>();
    KnownPlayerMobile& provider = *mobile;
    run.Controller().SetMobile(std::move(mobile));
    run.Services().InteractiveSignIn([](const SignInResult&) {});
    run.Frames(2);
    provider.SignInAs("g1");
    CloudLoader& spinner = *run.Controller().GetCloudLoader();
    ASSERT_TRUE(spinner.Object().ActiveInHierarchy());
    // The wait ends with the handler for a missing snapshot. That counts as settled too, so the
    // spinner has to go without waiting for its time limit, and the warning about the connection
    // must not appear.
    Settle(run);  // no snapshot: the progress is claimed
    run.Frames(3);
    EXPECT_FALSE(spinner.Object().ActiveInHierarchy());
    EXPECT_FALSE(log_.Contains("Couldn't establish connection with cloud..."));
    EXPECT_EQ(run.State().GetPlayerId(), "g1");
}

TEST_F(CloudSaveSceneTest, AnEmptyOrUnreadableSnapshotCountsAsMissing) {
    // Each text is refused for another reason: there is nothing to parse, it cannot be parsed, it
    // is a record with a boolean where a number belongs, or it is valid JSON but no record at all.
    const char* contents[] = {"", "not a record", "{\"GameRuns\":true}", "null"};
    for (const char* text : contents) {
        SCOPED_TRACE(text);
        FreshCase();
        // The device has g1's own progress at scene 4, so a fresh save started by mistake would
        // show up as a different scene.
        StoreOnDevice(LocalSettings(), "g1", ProgressOf("g1", 4));
        test::SeedSnapshot(dir_.Path() / "cloud", "g1", text, 10);

        ServicesWorld run(WorldSetup());
        Settle(run);
        EXPECT_TRUE(log_.Contains(vg::log::Level::Error, "counts as missing"));
        EXPECT_TRUE(log_.Contains("Couldn't find game state in cloud. Local test..."));
        EXPECT_FALSE(log_.Contains("Success! Game state loaded from cloud..."));
        EXPECT_EQ(run.State().GetLastScene(), 4) << "the device progress stays";
        EXPECT_EQ(run.State().GetPlayerId(), "g1");
    }
}

TEST_F(CloudSaveSceneTest, SaveToCloudUploadsTheProgressWithItsPlayTimeAndACover) {
    ServicesWorld run(WorldSetup());
    Settle(run);
    ASSERT_TRUE(run.Mobile().IsConnected());
    GameController& controller = run.Controller();
    controller.GetGameState().SetTimePlayed(61.2349);
    controller.GetGameState().SetLastScene(3);
    controller.SaveToCloud();
    // Serialized before another frame runs, so the text is that of the state that was uploaded. A
    // few frames later the play time may have moved on.
    const std::string uploaded = Api::Serialize(controller.GetGameState().GetUserProgress());
    ASSERT_TRUE(run.StepUntil([&] { return log_.Contains("Save successful!"); }, 10));

    std::string error;
    // The snapshot is read straight from the directory and not through the services, so this shows
    // what was really stored.
    const auto stored =
        CloudDirectory(run.CloudDir()).ReadSnapshot("g1", "VeldgrimGameData", &error);
    ASSERT_TRUE(stored.has_value()) << error;
    EXPECT_EQ(stored->contents, uploaded);
    EXPECT_EQ(stored->metadata.description, "VeldgrimGameData");
    // The play time is cut to whole milliseconds, not rounded: 61.2349 s is 61234.9 ms and is
    // stored as 61234.
    EXPECT_EQ(stored->metadata.playedTimeMillis, 61234);
    EXPECT_EQ(stored->metadata.progressValue, 1);
    const auto cover = vg::Surface::LoadPng(stored->metadata.coverImage, &error);
    ASSERT_NE(cover, nullptr) << error;
    // The longer side of the cover is 512, whichever side that is for the shape of the screen.
    EXPECT_EQ(std::max(cover->Width(), cover->Height()), 512);
}

TEST_F(CloudSaveSceneTest, TwoDevicesOfOnePlayerShareTheirProgressThroughTheCloud) {
    ServicesWorld::Setup phone = WorldSetup();
    ServicesWorld::Setup tablet = WorldSetup();
    // Only the save folder differs. Both setups keep the same cloud folder and the same player,
    // which makes them two devices of one player.
    tablet.saveDir = dir_.Path() / "tablet";
    const auto upload = [&](ServicesWorld& run) {
        // Cleared before each upload, so that the wait below cannot end on the line of the
        // previous one.
        log_.Clear();
        run.Controller().SaveToCloud();
        ASSERT_TRUE(run.StepUntil([&] { return log_.Contains("Save successful!"); }, 10));
    };
    {
        // The block ends this world before the next one starts, so the tablet can learn of the
        // phone's progress only through the cloud folder.
        ServicesWorld run(phone);
        Settle(run);
        run.Controller().GetGameState().SetLastScene(8);
        run.Controller().UnlockAchievement(Achievement::Tower);
        upload(run);
    }
    {
        // Without this, the lines the phone logged would end the tablet's Settle before its own
        // download had arrived.
        log_.Clear();
        ServicesWorld run(tablet);
        Settle(run);
        EXPECT_TRUE(log_.Contains("Local file is null..."));
        EXPECT_EQ(run.State().GetLastScene(), 8) << "the phone's progress";
        EXPECT_TRUE(run.State().GetAchievements()[6]);
        run.Controller().UnlockAchievement(Achievement::Diver);
        run.Controller().GetGameState().SetLastScene(11);
        upload(run);
    }
    log_.Clear();
    // The phone starts again from its own store, with scene 8 and the Tower flag, and meets the
    // tablet's upload with scene 11 and both flags. Flag 5 is Diver and flag 6 is Tower, so
    // finding both after the merge shows that neither device's achievement was lost.
    ServicesWorld run(phone);
    Settle(run);
    EXPECT_TRUE(log_.Contains("Merging..."));
    EXPECT_EQ(run.State().GetLastScene(), 11);
    EXPECT_TRUE(run.State().GetAchievements()[5]) << "the tablet's achievement reaches the phone";
    EXPECT_TRUE(run.State().GetAchievements()[6]);
}

TEST_F(CloudSaveSceneTest, AFailedUploadIsLoggedAndTheDeviceSaveStays) {
    struct Case {
        ServiceOperation failing;
        const char* line;
    };
    // The two failures stop the upload at different stages: with Commit the snapshot is opened and
    // then not stored, with Open the upload does not get that far. Each stage logs a line of its
    // own.
    for (const Case& c : {Case{ServiceOperation::Commit, "Commiting snapshot failed: "},
                          Case{ServiceOperation::Open, "Saving snapshot failed: "}}) {
        SCOPED_TRACE(c.line);
        fs::remove_all(dir_.Path());
        fs::create_directories(dir_.Path());
        ServicesWorld::Setup setup = WorldSetup();
        setup.failures = {c.failing};
        ServicesWorld run(setup);
        // With Open failing, the sign-in's download fails as well, and Settle ends on the line of
        // the handler for a missing snapshot.
        Settle(run);
        ASSERT_TRUE(run.Mobile().IsConnected());
        // This also drops the sign-in's lines, so the Settle of the next case waits for its own
        // run.
        log_.Clear();
        run.Controller().GetGameState().SetLastScene(6);
        run.Controller().SaveToCloud();
        ASSERT_TRUE(run.StepUntil([&] { return log_.Contains(c.line); }, 10));
        EXPECT_TRUE(log_.Contains(vg::log::Level::Error, c.line));
        EXPECT_FALSE(log_.Contains("Save successful!"));
        // The device save must not depend on the upload: scene 6 has to be in the store although
        // nothing reached the cloud.
        const auto saved =
            Api::Deserialize<UserProgress>(test::StoredProgressText(run.Prefs(), "g1"));
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->LastScene(), 6);
    }
}

}  // namespace
}  // namespace veldgrim
