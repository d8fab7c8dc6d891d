/*
 * Runs launches of the game on a scratch save directory and checks the controller that keeps the
 * game state, from loading and saving to signing in and merging with the cloud. A test may put a
 * store on disk, then launches, steps frames, and reads the store back from disk rather than from
 * memory. Saved texts are loaded while the controller is made; the first frame then counts the
 * run, applies the languages and saves. Checks of what was loaded therefore come before that
 * frame. Scripted doubles stand for the game services and the cloud, and the tests fire their
 * events by hand.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/ui/button.hpp"
#include "game/core/progress_table.hpp"
#include "game/core/string_serialization_api.hpp"
#include "game/ui/ui_controller.hpp"
#include "tests/game/core/game_launch.hpp"
#include "tests/game/core/game_services_doubles.hpp"
#include "tests/game/core/save_fixtures.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim {
namespace {

namespace fs = std::filesystem;
using Api = StringSerializationAPI;
using test::GameLaunch;
using test::StoreOnDisk;

// Compared as a whole text, so a change in field order, number format or a default value fails the
// test as well as a wrong language.
constexpr const char* kPortugueseFirstLaunchSettings =
    "{\"MusicEnabled\":true,\"SoundEnabled\":true,\"SpeechEnabled\":true,\"MusicVolume\":1.0,"
    "\"SoundVolume\":1.0,\"SpeechVolume\":1.0,\"CurrentLanguage\":\"English\","
    "\"TextCurrentLanguage\":\"Portuguese\",\"TutorialWasPlayed\":true,\"CaptionsReadAloud\":false,"
    "\"CaptionTextSize\":\"Normal\"}";

// The progress stored for `id` in a store's table.
UserProgress StoredProgress(const vg::Preferences& store, const std::string& id) {
    // Progress is stored as text within text: the table maps a player id to that player's
    // serialized record, so reading one takes two passes.
    const auto table = Api::Deserialize<ProgressTable>(store.GetString("userProgressData"));
    if (!table || !table->Find(id)) {
        // Records the failure without ending the test; the caller goes on with a default record.
        ADD_FAILURE() << "no progress stored for \"" << id << "\"";
        return {};
    }
    return *Api::Deserialize<UserProgress>(*table->Find(id));
}

// The text of a progress table holding one player's progress text.
std::string TableText(const std::string& id, const std::string& progress) {
    ProgressTable table;
    table.Set(id, progress);
    return Api::Serialize(table);
}

// A small game scene, loaded under any index.
fs::path GameSceneFile() {
    return fs::path(VELDGRIM_TEST_DIR) / "game/core/fixtures/scenes/game_scene.json";
}

// Where in the capture a line containing `fragment` was first written.
std::ptrdiff_t LineIndex(const vg::log::Capture& capture, std::string_view fragment) {
    const auto& lines = capture.Lines();
    const auto it = std::find_if(lines.begin(), lines.end(), [&](const vg::log::Line& line) {
        return line.text.find(fragment) != std::string::npos;
    });
    // -1 means no such line. It also compares as less than a real index, so an order check between
    // two lines needs a separate check that the earlier one exists.
    return it == lines.end() ? -1 : it - lines.begin();
}

// Each test gets its own scratch directory, and the log is captured from before the launch, so
// lines written while the controller is made are seen too.
class GameControllerSceneTest : public ::testing::Test {
  protected:
    // Only describes the launch. A test can still change the setup, such as its save directory,
    // before it builds a GameLaunch from it.
    GameLaunch::Setup Launch(std::string language = "en") const {
        GameLaunch::Setup setup;
        setup.saveDir = dir_;
        setup.deviceLanguage = std::move(language);
        return setup;
    }
    // A store saved to disk before the launch, as an earlier build left it.
    void Store(const std::map<std::string, std::string>& values) const {
        // A separate store object on the same directory; the launch sees these values only because
        // they are saved to disk before it starts.
        vg::Preferences store(dir_);
        for (const auto& [key, value] : values)
            store.SetString(key, value);
        ASSERT_TRUE(store.Save());
    }

    test::ScratchDir scratch_{"controller"};
    // Initialized from `scratch_`, so it has to stay declared after it.
    const fs::path dir_ = scratch_.Path();
    vg::log::Capture log_;
};

TEST_F(GameControllerSceneTest, FirstLaunchOnAPortugueseDevice) {
    GameLaunch launch(Launch("pt"));
    const auto controllers = launch.World().FindObjectsOfType<GameController>();
    ASSERT_EQ(controllers.size(), 1u) << "the main menu's interface asked for it";
    GameController& controller = *controllers.front();
    EXPECT_EQ(controller.Object().Name(), "SceneSingleton<GameController>");
    EXPECT_EQ(controller.Object().GetScene(), &launch.World().PersistentScene());
    EXPECT_TRUE(log_.Contains(vg::log::Level::Warning, "Load game..."))
        << "the main menu loads the saved game while the controller is made";
    // The controller exists and has loaded by now, but its start step waits for a frame.
    EXPECT_EQ(LineIndex(log_, "Start for GameController!"), -1) << "not before the first frame";

    launch.Frames(1);
    const GameState& state = controller.GetGameState();
    EXPECT_EQ(state.GetTextLanguage(), TextLanguage::LanguageType::Portuguese);
    EXPECT_EQ(state.GetVoiceLanguage(), SpeechLanguage::LanguageType::English)
        << "there is no Portuguese voice";
    EXPECT_TRUE(
        log_.Contains(vg::log::Level::Info, "Language set to: English(Voice) Portuguese(Text)"));
    EXPECT_TRUE(log_.Contains(vg::log::Level::Warning, "Start for GameController!"));
    // The earlier check for the load line matters here: were it missing, its index of -1 would
    // pass this comparison.
    EXPECT_LT(LineIndex(log_, "Load game..."), LineIndex(log_, "Start for GameController!"));
    EXPECT_EQ(launch.Localization().CurrentLanguage(), "Portuguese");
    EXPECT_EQ(state.GetGameRuns(), 1);

    // The first frame's save is on disk already, not only at exit.
    const vg::Preferences disk = StoreOnDisk(dir_);
    EXPECT_EQ(disk.GetString("gameSettingsData"), kPortugueseFirstLaunchSettings);
    // The fallback "absent" tells a key that was never written from one that holds a value.
    EXPECT_EQ(disk.GetString("lastPlayerId", "absent"), "");
    EXPECT_EQ(StoredProgress(disk, "").GameRuns, 1);
}

TEST_F(GameControllerSceneTest, SecondLaunchCountsTheRunAndKeepsTheLanguages) {
    {
        // The inner block ends the first launch before the second begins, so the second can only
        // know what reached the disk.
        GameLaunch first(Launch("pt"));
        first.Frames(3);
    }
    // Drops the first launch's lines; otherwise the language line it wrote would satisfy the check
    // below.
    log_.Clear();
    GameLaunch second(Launch("pl"));
    second.Frames(1);
    const GameState& state = second.Controller().GetGameState();
    EXPECT_EQ(state.GetGameRuns(), 2);
    EXPECT_EQ(state.GetTextLanguage(), TextLanguage::LanguageType::Portuguese)
        << "whatever the device says now";
    EXPECT_EQ(state.GetVoiceLanguage(), SpeechLanguage::LanguageType::English);
    EXPECT_EQ(second.Localization().CurrentLanguage(), "Portuguese");
    EXPECT_TRUE(log_.Contains("Game loaded..."));
    EXPECT_TRUE(log_.Contains("Language set to: English(Voice) Portuguese(Text)"));
    EXPECT_EQ(StoredProgress(StoreOnDisk(dir_), "").GameRuns, 2);
}

TEST_F(GameControllerSceneTest, TimePlayedCountsUnscaledTimeThroughAPauseAndSceneLoads) {
    GameLaunch launch(Launch());
    GameController& controller = launch.Controller();
    // Steps of 0.25 and 0.5 are exact in binary, so the sums can be compared without drift: 0.25,
    // then 4 * 0.25 more makes 1.25, then 2 * 0.5 more makes 2.25.
    launch.Frames(1, 0.25f);
    EXPECT_DOUBLE_EQ(controller.GetGameState().GetTimePlayed(), 0.25);

    // A scale of 0 stops game time, so only a count of unscaled time can grow in the next four
    // frames.
    launch.World().SetTimeScale(0);
    launch.Frames(4, 0.25f);
    EXPECT_DOUBLE_EQ(launch.World().GetTime().time, 0.25) << "game time stood still";
    EXPECT_DOUBLE_EQ(controller.GetGameState().GetTimePlayed(), 1.25);

    launch.World().SetTimeScale(1);
    // Loading a scene replaces the current one; the controller survives because its object lives
    // in the persistent scene.
    ASSERT_TRUE(launch.World().Scenes().LoadSceneFile(GameSceneFile(), 1));
    launch.Frames(2, 0.5f);
    EXPECT_EQ(&launch.Controller(), &controller) << "kept across scene loads";
    EXPECT_DOUBLE_EQ(controller.GetGameState().GetTimePlayed(), 2.25);
    EXPECT_EQ(controller.GetGameState().GetGameRuns(), 1) << "one launch, one run";
}

TEST_F(GameControllerSceneTest, GoingToTheBackgroundWritesTheStoreToDisk) {
    GameLaunch launch(Launch());
    launch.Frames(1);
    // Set after the first frame's save, so only a later save can bring this key to disk.
    launch.Prefs().SetString("notYetOnDisk", "x");
    launch.World().SetApplicationPaused(true);
    EXPECT_EQ(StoreOnDisk(dir_).GetString("notYetOnDisk"), "x");

    launch.Prefs().SetString("notYetOnDisk", "y");
    // The store now holds "y" in memory while the disk still has "x", which would show a save made
    // on resume.
    launch.World().SetApplicationPaused(false);
    EXPECT_EQ(StoreOnDisk(dir_).GetString("notYetOnDisk"), "x") << "nothing happens on resume";
}

TEST_F(GameControllerSceneTest, LoadGameReplacesTheRecordsThatHaveSavedText) {
    LocalSettings settings;
    settings.MusicEnabled = false;
    settings.TextCurrentLanguage = TextLanguage::LanguageType::Polish;
    settings.CurrentLanguage = SpeechLanguage::LanguageType::German;
    UserProgress older = test::Progress12345();
    // Three flags on disk have to grow to 15 on loading while the saved ones keep their places.
    older.Achievements = {true, false, true};  // saved before the later achievements existed
    Store({{"gameSettingsData", Api::Serialize(settings)},
           {"userProgressData", TableText("12345", Api::Serialize(older))},
           {"lastPlayerId", "12345"}});

    // The device asks for Portuguese, but the saved Polish text and German voice must win.
    GameLaunch launch(Launch("pt"));
    const GameState& state = launch.Controller().GetGameState();
    EXPECT_EQ(state.GetLocalSettings(), settings);
    EXPECT_EQ(state.GetPlayerId(), "12345");
    // Still the stored count: the launch itself is counted in the first frame, which makes it 3
    // below.
    EXPECT_EQ(state.GetGameRuns(), 2);
    EXPECT_EQ(state.GetCollectables(), older.Collectables);
    EXPECT_EQ(state.GetAchievements().size(), 15u) << "padded to every achievement";
    EXPECT_TRUE(state.GetAchievements()[0] && state.GetAchievements()[2]);
    // The "default game state" line appears even though a save was loaded, so it is no sign of a
    // missing save. The line that tells the two cases apart is "Game loaded...".
    for (const char* line : {"Load game...", "Last player Id was 12345",
                             "Player with Id - 12345 progress was loaded...", "Game loaded...",
                             "Going with default game state..."})
        EXPECT_TRUE(log_.Contains(line)) << line;

    launch.Frames(1);
    EXPECT_EQ(state.GetGameRuns(), 3);
    EXPECT_TRUE(log_.Contains("Language set to: German(Voice) Polish(Text)"));
    // Flag 14 lies beyond the three that were saved, so this works only on the padded list.
    launch.Controller().UnlockAchievement(Achievement::Behemoth);
    EXPECT_TRUE(StoredProgress(StoreOnDisk(dir_), "12345").Achievements[14]);
}

TEST_F(GameControllerSceneTest, WithoutSavedTextTheTemplateStateStays) {
    // The last player has no entry in the table, and no settings are stored at all.
    Store({{"userProgressData", "{}"}, {"lastPlayerId", "gone"}});
    GameLaunch launch(Launch());
    // Compared before any frame, because the first one counts a run and sets the languages, and
    // the state would no longer equal a default one.
    EXPECT_EQ(launch.Controller().GetGameState(), GameState());
    EXPECT_TRUE(log_.Contains("Couldn't find save for player..."));
    EXPECT_FALSE(log_.Contains("Game loaded..."));
    EXPECT_TRUE(log_.Contains("Going with default game state..."));
}

TEST_F(GameControllerSceneTest, UnreadableSavedTextsAreKeptAsideAndTheRecordsStay) {
    // Cut in the middle of a value. The brace, the 14 characters of the quoted name and the colon
    // fill columns 1 to 16, so the bad value starts at column 17, as the error must say.
    const std::string badSettings = "{\"MusicEnabled\":fals";
    // Well-formed JSON with the wrong type, so the error names the field instead of a line and
    // column.
    const std::string badProgress = "{\"GameRuns\":\"many\"}";
    Store({{"gameSettingsData", badSettings},
           {"userProgressData", TableText("p1", badProgress)},
           {"lastPlayerId", "p1"}});

    GameLaunch launch(Launch());
    GameController& controller = launch.Controller();
    EXPECT_EQ(controller.GetGameState(), GameState()) << "the records keep their values";
    EXPECT_TRUE(log_.Contains(vg::log::Level::Error, "Saved settings (gameSettingsData)"));
    EXPECT_TRUE(log_.Contains(vg::log::Level::Error, "line 1, column 17"));
    EXPECT_TRUE(log_.Contains(vg::log::Level::Error, "Saved progress of player \"p1\""));
    EXPECT_TRUE(log_.Contains(vg::log::Level::Error, "UserProgress.GameRuns"));

    // A second load meets the same bad texts and must not keep another copy. It has to run before
    // the frame, whose save replaces them.
    controller.LoadGame();  // the same texts again
    launch.Frames(1);       // the first frame saves over both keys
    const vg::Preferences disk = StoreOnDisk(dir_);
    EXPECT_EQ(disk.GetString("gameSettingsData.unreadable"), badSettings);
    EXPECT_EQ(disk.GetString("userProgressData.unreadable"), badProgress);
    EXPECT_FALSE(disk.Has("gameSettingsData.unreadable-2")) << "the same text is kept once";
    EXPECT_FALSE(disk.Has("userProgressData.unreadable-2"));
    // The original key is usable again: it holds the settings in memory, written by the first
    // frame.
    EXPECT_EQ(Api::Deserialize<LocalSettings>(disk.GetString("gameSettingsData")),
              controller.GetGameState().GetLocalSettings());
}

TEST_F(GameControllerSceneTest, AProgressWithANullPlayerIdIsRepairedAndSavedFromThen) {
    UserProgress stored = test::Progress12345();
    stored.PlayerId.reset();
    const std::string text = Api::Serialize(stored);
    // Makes sure the stored text really has a null id. If the field were left out or written as a
    // string, the repair would not be tested.
    ASSERT_NE(text.find("\"PlayerId\":null"), std::string::npos) << text;
    Store({{"userProgressData", TableText("", text)}, {"lastPlayerId", ""}});

    GameLaunch launch(Launch());
    EXPECT_EQ(launch.Controller().GetGameState().GetPlayerId(), "");
    EXPECT_TRUE(log_.Contains(vg::log::Level::Warning, "PlayerId is null"));
    launch.Frames(1);
    // A count one above the stored one shows that the run was added to the loaded record and that
    // the record could be saved under the repaired id.
    EXPECT_EQ(StoredProgress(StoreOnDisk(dir_), "").GameRuns, stored.GameRuns + 1)
        << "the first frame's save is stored";
    launch.Controller().UnlockAchievement(Achievement::Magic);
    const UserProgress later = StoredProgress(StoreOnDisk(dir_), "");
    EXPECT_TRUE(later.Achievements[0]);
    EXPECT_EQ(later.LastScene(), 3) << "the repaired progress itself, not a fresh one";
    EXPECT_EQ(later.PlayerId, "");
}

TEST_F(GameControllerSceneTest, ASaveThatCannotBeWrittenKeepsThePreviousOne) {
    GameLaunch launch(Launch());
    GameController& controller = launch.Controller();
    launch.Frames(1);
    controller.GetGameState().SetMusicOn(false);
    // JSON has no way to write NaN, so the progress record cannot be serialized.
    controller.GetGameState().SetTimePlayed(std::numeric_limits<double>::quiet_NaN());
    controller.SaveGame();
    EXPECT_TRUE(log_.Contains(vg::log::Level::Error, "UserProgress.TimePlayed"));
    const vg::Preferences disk = StoreOnDisk(dir_);
    // The value from the first frame's save. The settings changed in the same call do reach the
    // disk, so a failed progress record does not hold them back.
    EXPECT_EQ(StoredProgress(disk, "").TimePlayed, 0.0);
    EXPECT_FALSE(Api::Deserialize<LocalSettings>(disk.GetString("gameSettingsData"))->MusicEnabled)
        << "the settings are saved all the same";
}

TEST_F(GameControllerSceneTest, ResetGameStartsAFreshProgressAndKeepsTheSettings) {
    GameLaunch launch(Launch());
    GameController& controller = launch.Controller();
    launch.Frames(1);
    GameState& before = controller.GetGameState();
    before.SetSoundFXOn(false);
    before.SetLastScene(9);
    before.SetGameRuns(7);
    // A copy, because `before` refers to the controller's own state, which the reset below
    // changes.
    const LocalSettings settings = before.GetLocalSettings();

    controller.ResetGame(std::string("777"));
    // Default values plus the new id are all that may remain; last scene 9 and 7 runs must be
    // gone.
    UserProgress fresh;
    fresh.PlayerId = "777";
    EXPECT_EQ(controller.GetGameState().GetUserProgress(), fresh);
    EXPECT_EQ(controller.GetGameState().GetLocalSettings(), settings);

    controller.ResetGame(std::nullopt);
    EXPECT_EQ(controller.GetGameState().GetPlayerId(), "") << "none counts as the empty id";
}

TEST_F(GameControllerSceneTest, AnAchievementUnlockedOfflineIsSavedAndReportedAfterTheCloudLoad) {
    GameLaunch launch(Launch());
    GameController& controller = launch.Controller();
    auto mobile = std::make_unique<test::ScriptedMobile>();
    // Taken before the move below: the controller owns the double from then on, and the test keeps
    // only this reference to it.
    test::ScriptedMobile& services = *mobile;
    controller.SetMobile(std::move(mobile));
    auto cloud = std::make_unique<test::ScriptedCloud>();
    test::ScriptedCloud& cloudCopy = *cloud;
    controller.Storage().SetCloudStorage(std::move(cloud));
    launch.Frames(1);
    // The local progress has to carry the same id as the later sign-in, so that the cloud copy is
    // merged into it instead of replacing it.
    controller.GetGameState().SetPlayerId("g1");  // claimed when g1 last signed in

    controller.UnlockAchievement(Achievement::TrueEnd);
    EXPECT_TRUE(controller.GetGameState().GetAchievements()[13]);
    EXPECT_TRUE(StoredProgress(StoreOnDisk(dir_), "g1").Achievements[13]) << "saved at once";
    EXPECT_TRUE(services.reported.empty()) << "offline: nothing reported";
    controller.ShowAchievements();
    controller.SaveToCloud();
    EXPECT_EQ(services.screensShown, 0);
    EXPECT_TRUE(cloudCopy.uploads.empty());

    // Signing in only asks for the cloud copy. The double answers nothing by itself, so the test
    // sends the reply through OnGameLoaded below.
    services.SignInAs("g1");
    EXPECT_EQ(cloudCopy.loads, 1);
    UserProgress cloudProgress;
    cloudProgress.Achievements[0] = true;
    cloudCopy.OnGameLoaded.Invoke(Api::Serialize(cloudProgress));
    // Flag 0 comes from the cloud and flag 13 was set offline; the merge holds both, and they are
    // reported in the order of their flags.
    EXPECT_EQ(services.reported,
              (std::vector<Achievement>{Achievement::Magic, Achievement::TrueEnd}))
        << "every set flag reaches the services after the cloud load";

    services.reported.clear();
    controller.UnlockAchievement(Achievement::TrueEnd);
    EXPECT_EQ(services.reported, std::vector<Achievement>{Achievement::TrueEnd})
        << "an already set flag is reported again";
    controller.ShowAchievements();
    EXPECT_EQ(services.screensShown, 1);
    controller.SaveToCloud();
    ASSERT_EQ(cloudCopy.uploads.size(), 1u);
    EXPECT_EQ(cloudCopy.uploads[0].first,
              Api::Serialize(controller.GetGameState().GetUserProgress()));
}

// A launch with a scripted provider and cloud copy, past its first frame.
struct ConnectedLaunch {
    // The doubles go in before the first frame, so no frame runs with other services in place.
    explicit ConnectedLaunch(const GameLaunch::Setup& setup) : launch(setup) {
        GameController& controller = launch.Controller();
        auto m = std::make_unique<test::ScriptedMobile>();
        // The controller takes ownership just below; this plain pointer is good only as long as
        // `launch` lives and keeps the double.
        mobile = m.get();
        controller.SetMobile(std::move(m));
        auto c = std::make_unique<test::ScriptedCloud>();
        cloud = c.get();
        controller.Storage().SetCloudStorage(std::move(c));
        launch.Frames(1);
    }
    GameController& Controller() { return launch.Controller(); }
    const GameState& State() { return Controller().GetGameState(); }

    GameLaunch launch;
    test::ScriptedMobile* mobile;
    test::ScriptedCloud* cloud;
};

TEST_F(GameControllerSceneTest, SignInAndOutSwitchTheAchievementsButtonAndStartTheCloudLoad) {
    ConnectedLaunch run(Launch());
    auto* ui = run.launch.World().FindObjectOfType<UIController>();
    ASSERT_NE(ui, nullptr);
    auto* button = run.launch.World().CreateObject("Achievements").AddComponent<vg::Button>();
    ui->AchievementsButton.Reset(button);
    // Starts switched off so that the change at sign-in can be seen.
    button->SetInteractable(false);

    run.mobile->SignInAs(std::nullopt);  // the player's data has not arrived yet
    EXPECT_TRUE(button->Interactable);
    EXPECT_EQ(run.cloud->loads, 0) << "whose progress it is not known yet";
    run.mobile->PlayerArrives("g1");
    EXPECT_TRUE(log_.Contains(vg::log::Level::Warning, "Trying to load game state from cloud..."));
    EXPECT_EQ(run.cloud->loads, 1);
    // The same player reported again must not start a second load while signed in.
    run.mobile->PlayerArrives("g1");
    EXPECT_EQ(run.cloud->loads, 1) << "one load per sign-in";

    run.mobile->SignOut();
    EXPECT_FALSE(button->Interactable);
    EXPECT_TRUE(log_.Contains(vg::log::Level::Warning, "User disconnected from game services..."));
}

TEST_F(GameControllerSceneTest, NoCloudCopyClaimsOrReplacesTheLocalProgress) {
    struct Case {
        const char* name;
        std::optional<std::string> localId;
        std::optional<std::string> signedIn;
        // Expected afterwards.
        std::optional<std::string> playerId;
        bool progressKept;
        const char* line;
    };
    const Case cases[] = {
        {"unclaimed progress is claimed", "", "g1", "g1", true,
         "Default game state found. Claiming..."},
        {"another player's progress is replaced", "other", "g1", "g1", false,
         "New save file requested..."},
        {"the player's own progress stays", "g1", "g1", "g1", true, nullptr},
        {"an unknown player claims nothing", "", std::nullopt, "", true,
         "The signed-in player's id is not known yet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameLaunch::Setup setup = Launch();
        // A directory for each case, since progress saved by one case would otherwise be loaded by
        // the next.
        setup.saveDir = dir_ / c.name;
        ConnectedLaunch run(setup);
        GameState& state = run.Controller().GetGameState();
        state.SetPlayerId(c.localId);
        // The count shows which record is left at the end: 5 if the local progress was kept, 0 if
        // a new one took its place.
        state.SetGameRuns(5);
        state.SetMusicOn(false);
        const LocalSettings settings = state.GetLocalSettings();
        run.mobile->SignInAs(c.signedIn);
        // Cleared after signing in, so the lines checked below can only come from the event.
        log_.Clear();

        run.cloud->OnGameStateNotFound.Invoke();
        EXPECT_TRUE(log_.Contains(vg::log::Level::Warning,
                                  "Couldn't find game state in cloud. Local test..."));
        if (c.line) {
            EXPECT_TRUE(log_.Contains(c.line));
        }
        EXPECT_EQ(run.State().GetPlayerId(), c.playerId);
        EXPECT_EQ(run.State().GetGameRuns(), c.progressKept ? 5 : 0);
        EXPECT_EQ(run.State().GetLocalSettings(), settings);
        // Only a claim or a replacement is checked on disk. The player's own progress has no line
        // in the table, and the unknown player has no id to look under.
        if (c.line && c.signedIn) {
            const vg::Preferences disk = StoreOnDisk(setup.saveDir);
            EXPECT_EQ(disk.GetString("lastPlayerId"), *c.signedIn) << "saved at once";
            EXPECT_EQ(StoredProgress(disk, *c.signedIn).GameRuns, c.progressKept ? 5 : 0);
        }
    }
}

TEST_F(GameControllerSceneTest, TheCloudCopyIsTakenOrMergedWithTheLocalProgress) {
    ConnectedLaunch run(Launch());
    GameController& controller = run.Controller();
    // The local progress of this new store does not belong to g1 yet, which is the condition for
    // taking the cloud copy whole.
    run.mobile->SignInAs("g1");

    UserProgress cloud;
    cloud.PlayerId = "g1";
    cloud.Achievements[3] = cloud.Achievements[14] = true;
    cloud.SetLastScene(12);
    cloud.Collectables = {{7}, {9}, {2}, {4}};
    cloud.TimePlayed = 5000;
    const std::string cloudText = Api::Serialize(cloud);

    // No local progress for g1 yet: the cloud copy is taken as it is.
    run.cloud->OnGameLoaded.Invoke(cloudText);
    EXPECT_TRUE(log_.Contains(vg::log::Level::Warning, "Success! Game state loaded from cloud..."));
    EXPECT_TRUE(log_.Contains(vg::log::Level::Warning, "Local file is null..."));
    EXPECT_EQ(run.State().GetUserProgress(), cloud);
    // The cloud copy has flags 3 and 14 set, and each is reported under its achievement's name.
    EXPECT_EQ(run.mobile->reported,
              (std::vector<Achievement>{Achievement::Astronomer, Achievement::Behemoth}));

    // With local progress for g1 the two are merged; the merge is not saved by the handler.
    GameState& state = controller.GetGameState();
    // Wipes what was just taken from the cloud; otherwise the merge would find both sides equal
    // and prove nothing.
    state.SetUserProgress(UserProgress());
    state.SetPlayerId("g1");
    state.GetAchievements()[0] = state.GetAchievements()[3] = true;
    state.SetLastVisitedScene(5);
    state.SetLastScene(5);
    state.SetCollectables({{2}, {7}});
    state.SetTimePlayed(100);
    log_.Clear();
    run.mobile->reported.clear();
    run.cloud->OnGameLoaded.Invoke(cloudText);
    EXPECT_TRUE(log_.Contains("Merging..."));
    EXPECT_TRUE(log_.Contains("Resolving conflict!"));
    EXPECT_TRUE(log_.Contains("Cloud: " + cloudText));
    EXPECT_EQ(run.State().GetLastScene(), 12);
    // The last visited scene and the time played stay the device's, 5 and 100, although the cloud
    // has other values; only the last scene moves on to 12.
    EXPECT_EQ(run.State().GetLastVisitedScene(), 5);
    EXPECT_EQ(run.State().GetTimePlayed(), 100);
    // The device has 2 and 7; from the cloud's 7, 9, 2, 4 only 9 and 4 are new.
    EXPECT_EQ(run.State().GetCollectables(), (std::vector<Collectable>{{2}, {7}, {9}, {4}}));
    // Flag 3 is set on both sides but is reported once, since the reports follow the merged flags.
    EXPECT_EQ(run.mobile->reported,
              (std::vector<Achievement>{Achievement::Magic, Achievement::Astronomer,
                                        Achievement::Behemoth}));

    // A cloud text that is not a progress record changes nothing.
    const UserProgress merged = run.State().GetUserProgress();
    run.mobile->reported.clear();
    // Valid JSON with a boolean where a number belongs: the text is refused as a whole, so neither
    // the progress nor the reports change.
    run.cloud->OnGameLoaded.Invoke("{\"GameRuns\":true}");
    EXPECT_TRUE(log_.Contains(vg::log::Level::Error, "The cloud progress could not be read"));
    EXPECT_EQ(run.State().GetUserProgress(), merged);
    EXPECT_TRUE(run.mobile->reported.empty());
}

TEST_F(GameControllerSceneTest, RatingPromptFollowsTheAnswersSceneAndScreenShape) {
    struct Case {
        const char* name;
        bool rated, declined, tutorialPlayed;
        int scene, width, height;
        bool shown;
    };
    // Either answer hides the prompt, and a played tutorial allows it. Before the tutorial the
    // scene and shape decide: scene 3 shows it only on the longer screens, scene 5 only on 16:9,
    // and scene 4 here shows it. 1440 by 720 is 2:1, and 2340 by 1080 is 2.167, or 19.5:9.
    const Case cases[] = {
        {"rated", true, false, true, 4, 1280, 720, false},
        {"declined for good", false, true, true, 4, 1280, 720, false},
        {"after the tutorial anywhere", false, false, true, 3, 1280, 720, true},
        {"tutorial to come, scene 3, 16:9", false, false, false, 3, 1280, 720, false},
        {"tutorial to come, scene 3, 2:1", false, false, false, 3, 1440, 720, true},
        {"tutorial to come, scene 3, 19.5:9", false, false, false, 3, 2340, 1080, true},
        {"tutorial to come, scene 5, 19.5:9", false, false, false, 5, 2340, 1080, false},
        {"tutorial to come, scene 5, 2:1", false, false, false, 5, 1440, 720, false},
        {"tutorial to come, scene 5, 16:9", false, false, false, 5, 1280, 720, true},
        {"tutorial to come, another scene", false, false, false, 4, 1280, 720, true},
    };
    GameLaunch launch(Launch());
    GameController& controller = launch.Controller();
    launch.Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(launch.World().Scenes().LoadSceneFile(GameSceneFile(), c.scene));
        launch.World().App().SetScreenSize({c.width, c.height});
        GameState& state = controller.GetGameState();
        state.SetIsRated(c.rated);
        state.SetIsRatingDeclined(c.declined);
        state.GetLocalSettings().TutorialWasPlayed = c.tutorialPlayed;
        // Pending alerts can be read only from the headless platform, so a launch on another one
        // has to fail here.
        auto* platform = dynamic_cast<vg::HeadlessPlatform*>(&launch.World().App().GetPlatform());
        ASSERT_NE(platform, nullptr);
        // Alerts raised by earlier cases are not answered and may still be pending, so each case
        // looks at the difference.
        const std::size_t before = platform->PendingAlerts().size();
        controller.DisplayRatingPopUp();
        EXPECT_EQ(platform->PendingAlerts().size() - before, c.shown ? 1u : 0u);
    }
}

// Runs in a scratch directory as the current one, so a store saved to a relative path would show.
class ScratchWorkingDirectory {
  public:
    // The process id keeps test processes running at the same time apart. A directory left by an
    // earlier process with the same id is removed first, as Empty would otherwise see its files.
    ScratchWorkingDirectory()
        : previous_(fs::current_path()),
          scratch_(fs::temp_directory_path() / ("veldgrim-cwd-" + std::to_string(::getpid()))) {
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
        fs::current_path(scratch_);
    }
    ~ScratchWorkingDirectory() {
        // Leaves the directory before deleting it; the tests that run later in this process also
        // need a current directory that exists.
        fs::current_path(previous_);
        fs::remove_all(scratch_);
    }
    bool Empty() const { return fs::is_empty(scratch_); }

  private:
    fs::path previous_;
    fs::path scratch_;
};

TEST(GameControllerWithoutStore, SavesStayInMemoryAndNothingIsWritten) {
    vg::log::Capture log;
    ScratchWorkingDirectory cwd;
    {
        // The configuration gives only the data directory, so no save directory is set. The inner
        // block ends the world before the final check, which so covers anything written at
        // shutdown too.
        vg::World world(vg::WorldConfig{VELDGRIM_DATA_DIR});
        GameController* controller = GameController::Instance();
        ASSERT_NE(controller, nullptr);
        EXPECT_TRUE(log.Contains(vg::log::Level::Error, "the world has no preferences store"));
        world.Step(0.1f);
        controller->UnlockAchievement(Achievement::Magic);
        // Saving still works towards the storage: the settings can be read back from memory as the
        // same text.
        EXPECT_EQ(controller->Storage().LoadSettings(),
                  Api::Serialize(controller->GetGameState().GetLocalSettings()));
        // With a store, going to the background writes it to disk; here that must leave no file
        // either.
        world.SetApplicationPaused(true);
    }
    EXPECT_TRUE(cwd.Empty()) << "no prefs.json anywhere";
}

}  // namespace
}  // namespace veldgrim
