// The game controller's sign-in and cloud handlers with the desktop game services: a device's
// progress claimed, replaced, taken from the cloud or merged with it; the spinner; uploads.
#include <gtest/gtest.h>

#include <filesystem>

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

// The scratch directory outlives the worlds a test creates, so one world can find what an earlier
// one saved. The log capture is shared in the same way and has to be cleared between runs.
class CloudSaveSceneTest : public ::testing::Test {
  protected:
    CloudSaveSceneTest() : dir_("cloud-save") {}

    ServicesWorld::Setup Setup() const {
        ServicesWorld::Setup setup = ServicesWorld::In(dir_);
        // The cloud lies beside the device's store, so a test can wipe the device alone or give a
        // second device its own store on the same cloud.
        setup.cloudDir = dir_.Path() / "cloud";
        return setup;
    }
    // The device's store as an earlier run left it: the settings and one player's progress.
    void StoreOnDevice(const LocalSettings& settings, const std::string& player,
                       const UserProgress& progress) const {
        vg::Preferences store(dir_.Path() / "device");
        ProgressTable table;
        // Progress is serialized twice: first to a text of its own, then as one entry of the table
        // that maps players to such texts.
        table.Set(player, Api::Serialize(progress));
        store.SetString("gameSettingsData", Api::Serialize(settings));
        store.SetString("userProgressData", Api::Serialize(table));
        store.SetString("lastPlayerId", player);
        ASSERT_TRUE(store.Save());
    }
    // Runs until the sign-in's cloud load has been settled by one of the handlers.
    void Settle(ServicesWorld& run, int frameLimit = 20) {
        // Looks through the whole captured log, so a line left by an earlier run would end the
        // wait at once. A failed assertion here leaves only this helper, and the calling test
        // continues.
        ASSERT_TRUE(run.FramesUntil(
            [&] {
                return log_.Contains("Success! Game state loaded from cloud...") ||
                       log_.Contains("Couldn't find game state in cloud. Local test...");
            },
            frameLimit));
        run.Frames(1);
    }
    std::vector<std::string> ReportedAchievements(ServicesWorld& run) const {
        return run.Services().UnlockedAchievements();
    }

    ScratchDir dir_;
    vg::log::Capture log_;
};

// No snapshot exists in either case, so the device decides. Unclaimed progress passes to g1 with
// its scene 7 and its collectable, while progress of another player gives way to an empty one at
// scene 0.
TEST_F(CloudSaveSceneTest, WithoutACloudCopyTheDeviceProgressIsClaimedOrReplaced) {
    struct Case {
        const char* name;
        std::string localPlayer;
        bool progressKept;
        const char* line;
    };
    const Case cases[] = {
        {"unclaimed progress is claimed", "", true, "Default game state found. Claiming..."},
        {"another player's progress is replaced", "other", false, "New save file requested..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_.Path() / "device");
        log_.Clear();
        LocalSettings settings;
        // The settings belong to the device and not to a player, so they are expected back
        // unchanged even where the progress is replaced.
        settings.MusicEnabled = false;
        settings.TextCurrentLanguage = TextLanguage::LanguageType::Polish;
        settings.CurrentLanguage = SpeechLanguage::LanguageType::German;
        UserProgress local;
        local.PlayerId = c.localPlayer;
        local.SetLastScene(7);
        local.Collectables = {{3}};
        StoreOnDevice(settings, c.localPlayer, local);

        ServicesWorld run(Setup());
        Settle(run);
        // A missing snapshot is reported as an error when it is opened, and the fallback to the
        // device's progress starts from there.
        EXPECT_TRUE(log_.Contains(vg::log::Level::Error, "Opening snapshot failed: "));
        EXPECT_TRUE(log_.Contains(c.line));
        const GameState& state = run.State();
        EXPECT_EQ(state.GetPlayerId(), "g1");
        EXPECT_EQ(state.GetLastScene(), c.progressKept ? 7 : 0);
        EXPECT_EQ(state.GetCollectables().size(), c.progressKept ? 1u : 0u);
        EXPECT_EQ(state.GetLocalSettings(), settings) << "the settings stay";

        // A second store reads the files while the game is still running, which shows that the
        // progress reached the disk and not just the memory.
        vg::Preferences onDisk(dir_.Path() / "device");
        ASSERT_TRUE(onDisk.Load());
        EXPECT_EQ(onDisk.GetString("lastPlayerId"), "g1") << "saved at once";
        const auto saved = Api::Deserialize<UserProgress>(test::StoredProgressText(onDisk, "g1"));
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->LastScene(), c.progressKept ? 7 : 0);
        if (!c.progressKept) {
            EXPECT_FALSE(test::StoredProgressText(onDisk, "other").empty())
                << "the other player's progress stays on the device";
        }
    }
}

// Each field follows its own rule: the further last scene wins, 12 over 5, while the last visited
// scene and the play time come from the device. Collectables and achievements are joined without
// duplicates.
TEST_F(CloudSaveSceneTest, TheCloudCopyIsMergedWithTheDeviceProgressAndItsAchievementsReported) {
    UserProgress local;
    local.PlayerId = "g1";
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

    ServicesWorld run(Setup());
    Settle(run);
    EXPECT_TRUE(log_.Contains("Snapshot retrieved. Loading data..."));
    EXPECT_TRUE(log_.Contains(vg::log::Level::Warning, "Merging..."));
    EXPECT_TRUE(log_.Contains(vg::log::Level::Warning, "Resolving conflict!"));
    const GameState& state = run.State();
    EXPECT_EQ(state.GetLastScene(), 12);
    EXPECT_EQ(state.GetLastVisitedScene(), 5);
    // The device's 100 s may have grown while the world ran, so a range is checked. The upper
    // bound keeps it far from the cloud's 5000 s and from a sum of both.
    EXPECT_GE(state.GetTimePlayed(), 100.0);
    EXPECT_LT(state.GetTimePlayed(), 200.0) << "the device's play time wins";
    // The device's entries come first in their order, then those only the cloud has, in the
    // cloud's order: 2 and 7, then 9 and 4.
    EXPECT_EQ(state.GetCollectables(), (std::vector<Collectable>{{2}, {7}, {9}, {4}}));
    std::vector<bool> flags(kAchievementCount, false);
    // The device has 0 and 3, the cloud 3 and 14; the merged flags are their union.
    flags[0] = flags[3] = flags[14] = true;
    EXPECT_EQ(state.GetAchievements(), flags);

    const ServicesData& data = *ServicesData::Of(VELDGRIM_DATA_DIR);
    // The flag's position is also its index in the services' achievement data, so reordering one
    // without the other would report the wrong achievement.
    EXPECT_EQ(ReportedAchievements(run),
              (std::vector<std::string>{data.achievements[0].id, data.achievements[3].id,
                                        data.achievements[14].id}))
        << "every set flag reaches the services, the offline one too";
    EXPECT_FALSE(run.Controller().GetCloudLoader()->Object().ActiveInHierarchy())
        << "the device had progress: no spinner";
}

TEST_F(CloudSaveSceneTest, AFreshDeviceTakesTheCloudCopyUnchanged) {
    UserProgress cloud;
    cloud.PlayerId = "g1";
    cloud.SetLastScene(9);
    // A counter is a good witness here: merging with fresh progress or counting this start as a
    // run could change it from 30.
    cloud.GameRuns = 30;
    test::SeedSnapshot(dir_.Path() / "cloud", "g1", Api::Serialize(cloud), 1000);
    ServicesWorld run(Setup());
    Settle(run);
    EXPECT_TRUE(log_.Contains(vg::log::Level::Warning, "Local file is null..."));
    EXPECT_EQ(run.State().GetLastScene(), 9);
    EXPECT_EQ(run.State().GetGameRuns(), 30) << "the cloud copy is used unchanged";
    // The player's id arrives after the sign-in handler, which then looks at the progress of the
    // player saved last (the first frame's unclaimed one): no spinner.
    EXPECT_FALSE(run.Controller().GetCloudLoader()->Object().ActiveInHierarchy());
}

// A provider that knows the player when it reports the sign-in.
class KnownPlayerMobile : public MobileController {
  public:
    // The player is set before the event is raised, so the handler already knows whose progress to
    // look for. The order decides whether the spinner appears.
    void SignInAs(const std::string& id) {
        SetPlayer(true, id);
        SignInEvent.Invoke();
    }
};

// The counts below correspond to frames of 0.1 s. With a latency of 15 s the download takes longer
// than the spinner's ten seconds, so the timeout is reached first and the answer comes after it.
TEST_F(CloudSaveSceneTest, TheSpinnerCoversTheDownloadForAPlayerNewToTheDeviceForTenSecondsAtMost) {
    UserProgress cloud;
    cloud.PlayerId = "g1";
    cloud.SetLastScene(9);
    test::SeedSnapshot(dir_.Path() / "cloud", "g1", Api::Serialize(cloud), 1000);
    ServicesWorld::Setup setup = Setup();
    setup.latency = 15;
    ServicesWorld run(setup);
    auto mobile = std::make_unique<KnownPlayerMobile>();
    KnownPlayerMobile& provider = *mobile;
    run.Controller().SetMobile(std::move(mobile));
    // The provider put in above merely passes on an id, so the services are signed in separately,
    // and that has to be done before the spinner is examined.
    run.Services().InteractiveSignIn([](const SignInResult&) {});
    // At 0.1 s a frame this is 15.1 s, just past the latency of 15 s.
    run.Frames(151);  // the services' own sign-in answers
    ASSERT_TRUE(run.Services().SignedIn());

    CloudLoader& spinner = *run.Controller().GetCloudLoader();
    EXPECT_FALSE(spinner.Object().ActiveInHierarchy());
    provider.SignInAs("g1");
    ASSERT_TRUE(spinner.Object().ActiveInHierarchy()) << "the device has no progress of g1";
    run.World().SetTimeScale(0);  // a paused game: the spinner runs on real time
    const float startAngle = spinner._Rotator->GetTransform().LocalEulerAngles().z;
    run.Frames(3);
    EXPECT_FLOAT_EQ(spinner._CanvasGroup->Alpha, 1.0f) << "faded in over 0.2 s";
    // Together with the three frames before, this makes 99 frames or 9.9 s, the last moment at
    // which the spinner must still be up.
    run.Frames(96);
    EXPECT_TRUE(spinner.Object().ActiveInHierarchy());
    EXPECT_NE(spinner._Rotator->GetTransform().LocalEulerAngles().z, startAngle) << "it turns";
    EXPECT_FALSE(log_.Contains("Couldn't establish connection with cloud..."));
    // Now at 101 frames, or 10.1 s, the limit has passed.
    run.Frames(2);
    EXPECT_TRUE(
        log_.Contains(vg::log::Level::Warning, "Couldn't establish connection with cloud..."));
    run.Frames(3);
    EXPECT_FALSE(spinner.Object().ActiveInHierarchy()) << "faded out and switched off";
    // The elapsed time moves in whole frames, so it may overshoot ten seconds by about one of
    // them.
    EXPECT_NEAR(spinner._TimeElapsed, 10.0f, 0.15f);

    // The download still arrives later and is handled.
    run.World().SetTimeScale(1);
    // About 104 of the 150 frames of latency have passed since the sign-in, so some 46 remain,
    // more than the default limit of 20.
    Settle(run, 60);
    EXPECT_EQ(run.State().GetLastScene(), 9);
}

// Without added latency the answer comes long before the ten seconds are over, so the spinner must
// go because of the answer, and the timeout's warning must not appear.
TEST_F(CloudSaveSceneTest, TheSpinnerHidesAsSoonAsTheDownloadIsSettled) {
    ServicesWorld run(Setup());
    auto mobile = std::make_unique<KnownPlayerMobile>();
    KnownPlayerMobile& provider = *mobile;
    run.Controller().SetMobile(std::move(mobile));
    run.Services().InteractiveSignIn([](const SignInResult&) {});
    run.Frames(2);
    provider.SignInAs("g1");
    CloudLoader& spinner = *run.Controller().GetCloudLoader();
    ASSERT_TRUE(spinner.Object().ActiveInHierarchy());
    Settle(run);  // no snapshot: the progress is claimed
    // Time for the fade-out, after which the object is switched off.
    run.Frames(3);
    EXPECT_FALSE(spinner.Object().ActiveInHierarchy());
    EXPECT_FALSE(log_.Contains("Couldn't establish connection with cloud..."));
    EXPECT_EQ(run.State().GetPlayerId(), "g1");
}

// The contents range from plain text to valid JSON of the wrong kind, such as a boolean where a
// number belongs. None of them may replace the device's scene 4 or be reported as a successful
// load.
TEST_F(CloudSaveSceneTest, AnEmptyOrUnreadableSnapshotCountsAsMissing) {
    const char* contents[] = {"", "not a record", "{\"GameRuns\":true}", "null"};
    for (const char* text : contents) {
        SCOPED_TRACE(text);
        // Clears the device and the cloud together, so neither the saved progress nor the snapshot
        // of the previous text remains.
        fs::remove_all(dir_.Path());
        fs::create_directories(dir_.Path());
        log_.Clear();
        UserProgress local;
        local.PlayerId = "g1";
        local.SetLastScene(4);
        StoreOnDevice(LocalSettings(), "g1", local);
        test::SeedSnapshot(dir_.Path() / "cloud", "g1", text, 10);

        ServicesWorld run(Setup());
        Settle(run);
        EXPECT_TRUE(log_.Contains(vg::log::Level::Error, "counts as missing"));
        EXPECT_TRUE(log_.Contains("Couldn't find game state in cloud. Local test..."));
        EXPECT_FALSE(log_.Contains("Success! Game state loaded from cloud..."));
        EXPECT_EQ(run.State().GetLastScene(), 4) << "the device progress stays";
        EXPECT_EQ(run.State().GetPlayerId(), "g1");
    }
}

TEST_F(CloudSaveSceneTest, SaveToCloudUploadsTheProgressWithItsPlayTimeAndACover) {
    ServicesWorld run(Setup());
    Settle(run);
    ASSERT_TRUE(run.Mobile().IsConnected());
    GameController& controller = run.Controller();
    controller.GetGameState().SetTimePlayed(61.2349);
    controller.GetGameState().SetLastScene(3);
    controller.SaveToCloud();
    // Taken right after the call and before another frame runs, so that the play time has not
    // moved on and the text can be compared exactly with the upload.
    const std::string uploaded = Api::Serialize(controller.GetGameState().GetUserProgress());
    ASSERT_TRUE(run.FramesUntil([&] { return log_.Contains("Save successful!"); }, 10));

    std::string error;
    const auto stored =
        CloudDirectory(run.CloudDir()).ReadSnapshot("g1", "VeldgrimGameData", &error);
    ASSERT_TRUE(stored.has_value()) << error;
    EXPECT_EQ(stored->contents, uploaded);
    EXPECT_EQ(stored->metadata.description, "VeldgrimGameData");
    // Milliseconds are cut off, not rounded: 61.2349 s is 61234.9 ms and is stored as 61234.
    EXPECT_EQ(stored->metadata.playedTimeMillis, 61234);
    EXPECT_EQ(stored->metadata.progressValue, 1);
    const auto cover = vg::Surface::LoadPng(stored->metadata.coverImage, &error);
    ASSERT_NE(cover, nullptr) << error;
    // Only the longer side is fixed, so the check holds for covers in either orientation.
    EXPECT_EQ(std::max(cover->Width(), cover->Height()), 512);
}

// The phone uploads scene 8 and one achievement, the tablet builds on that with scene 11 and
// another, and the phone then merges the result with its own older save.
TEST_F(CloudSaveSceneTest, TwoDevicesOfOnePlayerShareTheirProgressThroughTheCloud) {
    ServicesWorld::Setup phone = Setup();
    ServicesWorld::Setup tablet = Setup();
    // Only the save directory differs; both devices keep the same cloud and the same player.
    tablet.saveDir = dir_.Path() / "tablet";
    const auto upload = [&](ServicesWorld& run) {
        // Without this, the success line of an earlier upload would satisfy the wait below.
        log_.Clear();
        run.Controller().SaveToCloud();
        ASSERT_TRUE(run.FramesUntil([&] { return log_.Contains("Save successful!"); }, 10));
    };
    {
        // The block ends this world before the next one starts, so the devices run one after
        // another and share nothing but the files.
        ServicesWorld run(phone);
        Settle(run);
        run.Controller().GetGameState().SetLastScene(8);
        run.Controller().UnlockAchievement(Achievement::Tower);
        upload(run);
    }
    {
        // Removes the phone's lines, which would otherwise let Settle return before the tablet's
        // own load is done.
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
    ServicesWorld run(phone);
    Settle(run);
    EXPECT_TRUE(log_.Contains("Merging..."));
    EXPECT_EQ(run.State().GetLastScene(), 11);
    // The flags are read by position: 6 is the Tower unlocked on the phone, 5 the Diver unlocked
    // on the tablet.
    EXPECT_TRUE(run.State().GetAchievements()[5]) << "the tablet's achievement reaches the phone";
    EXPECT_TRUE(run.State().GetAchievements()[6]);
}

// The upload can fail when the snapshot is opened or when it is committed, and each has its own
// log line. In both cases scene 6 must still be in the device's saved progress.
TEST_F(CloudSaveSceneTest, AFailedUploadIsLoggedAndTheDeviceSaveStays) {
    struct Case {
        ServiceOperation failing;
        const char* line;
    };
    for (const Case& c : {Case{ServiceOperation::Commit, "Commiting snapshot failed: "},
                          Case{ServiceOperation::Open, "Saving snapshot failed: "}}) {
        SCOPED_TRACE(c.line);
        fs::remove_all(dir_.Path());
        fs::create_directories(dir_.Path());
        ServicesWorld::Setup setup = Setup();
        setup.failures = {c.failing};
        ServicesWorld run(setup);
        Settle(run);
        ASSERT_TRUE(run.Mobile().IsConnected());
        // Drops the lines of the sign-in's own load, so that only the upload can produce the
        // expected failure.
        log_.Clear();
        run.Controller().GetGameState().SetLastScene(6);
        run.Controller().SaveToCloud();
        ASSERT_TRUE(run.FramesUntil([&] { return log_.Contains(c.line); }, 10));
        EXPECT_TRUE(log_.Contains(vg::log::Level::Error, c.line));
        EXPECT_FALSE(log_.Contains("Save successful!"));
        const auto saved =
            Api::Deserialize<UserProgress>(test::StoredProgressText(run.Prefs(), "g1"));
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->LastScene(), 6);
    }
}

}  // namespace
}  // namespace veldgrim
