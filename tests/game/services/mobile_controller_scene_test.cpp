// Sign-in, the player, achievements and their screen through the game controller's facade over
// the desktop game services. The menu's game controller signs in at the first frame (the scene
// has no splash intro).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/ui/button.hpp"
#include "game/services/services_data.hpp"
#include "game/services/services_screen.hpp"
#include "game/ui/ui_controller.hpp"
#include "tests/game/services/services_world.hpp"

namespace veldgrim {
namespace {

namespace fs = std::filesystem;
using test::ScratchDir;
using test::ServicesWorld;

// What the facade showed when SignInEvent was raised.
struct SignInSeen {
    int raised = 0;
    // Starts as true so that a test expecting false can pass only after the handler has really run
    // and overwritten it.
    bool connected = true;
    std::optional<std::string> playerId;
};

// Hooks up its two listeners in the constructor, before the test runs any frame of its own, so the
// counts cover the whole sign-in. It needs a scene that makes the game controller, because
// Mobile() goes through the controller's instance. The handlers capture this, so a Launch has to
// stay where it was built and must not be copied or moved.
struct Launch {
    explicit Launch(const ServicesWorld::Setup& setup) : run(setup) {
        MobileController& mobile = run.Mobile();
        mobile.SignInEvent.Add([this, &mobile] {
            ++seen.raised;
            // The facade is read while the event is being raised. A look after the frame could
            // already show the connected state and hide the order of the two steps.
            seen.connected = mobile.IsConnected();
            seen.playerId = mobile.PlayerId();
        });
        mobile.FailureEvent.Add([this] { ++failures; });
    }
    ServicesWorld run;
    SignInSeen seen;
    int failures = 0;
};

// The cloud directory is placed beside the device's save directory instead of below it. Two setups
// from the same scratch directory share both, which is how a test starts the same device a second
// time. Passing nullopt as the player makes the interactive sign-in end as cancelled.
ServicesWorld::Setup SetupIn(const ScratchDir& dir, std::optional<std::string> player = "g1") {
    ServicesWorld::Setup setup = ServicesWorld::In(dir);
    setup.cloudDir = dir.Path() / "cloud";
    setup.playerId = std::move(player);
    return setup;
}

// Gives the index of the first captured line that contains the fragment, or -1 when none does.
// Since -1 is smaller than any real index, an order check with EXPECT_LT also needs a separate
// check that the earlier line was logged.
std::ptrdiff_t LineIndex(const vg::log::Capture& log, std::string_view fragment) {
    const auto& lines = log.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].text.find(fragment) != std::string::npos)
            return static_cast<std::ptrdiff_t>(i);
    return -1;
}

TEST(MobileControllerSceneTest, AFirstSignInFailsSilentlyThenSucceedsInteractively) {
    ScratchDir dir("mobile");
    // Captured from before the launch, so lines logged during construction are included as well.
    vg::log::Capture log;
    Launch launch(SetupIn(dir));
    ServicesWorld& run = launch.run;
    auto* button = run.World().Find("Achievements")->GetComponent<vg::Button>();
    EXPECT_FALSE(button->Interactable);

    run.Frames(3);
    EXPECT_TRUE(log.Contains(vg::log::Level::Error, "Silent Sign In failed with code: 4"));
    EXPECT_TRUE(log.Contains(vg::log::Level::Warning, "Starting default Sign In flow."));
    EXPECT_TRUE(log.Contains("Sign In StatusCode: SUCCESS"));
    // Contains has already shown that all three lines exist, so these comparisons test nothing but
    // the order: silent attempt, fallback to the default flow, then its result.
    EXPECT_LT(LineIndex(log, "Silent Sign In failed"), LineIndex(log, "Starting default"));
    EXPECT_LT(LineIndex(log, "Starting default"), LineIndex(log, "Sign In StatusCode"));

    EXPECT_EQ(launch.seen.raised, 1);
    EXPECT_FALSE(launch.seen.connected) << "raised before the player's data arrives";
    EXPECT_FALSE(launch.seen.playerId.has_value());
    EXPECT_TRUE(button->Interactable);
    // The sign-in and the player's data are separate answers: the event and the button come with
    // the first, the connected state and the player id with the second.
    ASSERT_TRUE(run.StepUntil([&] { return run.Mobile().IsConnected(); }, 3));
    EXPECT_EQ(run.Mobile().PlayerId(), "g1");
    EXPECT_EQ(launch.failures, 0);
}

TEST(MobileControllerSceneTest, ADeviceThatRemembersTheAccountSignsInInteractivelyAtOnce) {
    ScratchDir dir("mobile");
    {
        // The inner scope ends the first run before the second starts on the same directory, so
        // what carries over is what the first left behind there. The log capture opens after it,
        // because this first launch logs a silent failure of its own.
        Launch first(SetupIn(dir));
        first.run.Frames(6);
        ASSERT_TRUE(first.run.Mobile().IsConnected());
    }
    vg::log::Capture log;
    Launch second(SetupIn(dir));
    second.run.Frames(4);
    EXPECT_FALSE(log.Contains("Silent Sign In failed"));
    EXPECT_TRUE(log.Contains("Sign In StatusCode: SUCCESS"));
    EXPECT_TRUE(second.run.Mobile().IsConnected());
}

// Both cases fail the silent attempt and then the interactive one, yet the failure event is
// expected once, for the final result, and the sign-in event not at all.
TEST(MobileControllerSceneTest, AFailedOrDeclinedSignInLeavesTheSavesOnTheDevice) {
    struct Case {
        const char* name;
        std::optional<std::string> player;
        std::set<ServiceOperation> failures;
        const char* status;
        const char* message;
    };
    const Case cases[] = {
        {"the player declines",
         std::nullopt,
         {},
         "SIGN_IN_CANCELLED",
         "Sign In failed: 12501: SIGN_IN_CANCELLED: the player declined to sign in"},
        {"the services fail",
         "g1",
         {ServiceOperation::SignIn},
         "INTERNAL_ERROR",
         "Sign In failed: 8: INTERNAL_ERROR: the signin operation was set to fail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir("mobile");
        vg::log::Capture log;
        ServicesWorld::Setup setup = SetupIn(dir, c.player);
        setup.failures = c.failures;
        Launch launch(setup);
        ServicesWorld& run = launch.run;
        run.Frames(6);
        EXPECT_TRUE(log.Contains(vg::log::Level::Error, "Silent Sign In failed with code:"));
        EXPECT_TRUE(log.Contains(std::string("Sign In StatusCode: ") + c.status));
        EXPECT_TRUE(log.Contains(vg::log::Level::Error, c.message));
        EXPECT_EQ(launch.failures, 1);
        EXPECT_EQ(launch.seen.raised, 0);
        EXPECT_FALSE(run.Mobile().IsConnected());

        // Unlocking and saving are asked for after the sign-in has failed, to show that both still
        // work on the device alone.
        run.Controller().UnlockAchievement(Achievement::Magic);
        run.Controller().SaveToCloud();
        run.Frames(6);
        EXPECT_TRUE(run.State().GetAchievements()[0]);
        // The empty player name selects the progress kept while nobody is signed in.
        EXPECT_FALSE(test::StoredProgressText(run.Prefs(), "").empty()) << "saved on the device";
        EXPECT_FALSE(fs::exists(run.CloudDir())) << "nothing reached the cloud";
    }
}

TEST(MobileControllerSceneTest, WithoutThePlayersDataTheFacadeNeverConnects) {
    ScratchDir dir("mobile");
    vg::log::Capture log;
    ServicesWorld::Setup setup = SetupIn(dir);
    // Signing in itself still succeeds here, so the event is raised once. The facade stays
    // unconnected because that state depends on the player's data, and a cloud save then writes no
    // player entry.
    setup.failures = {ServiceOperation::Player};
    Launch launch(setup);
    launch.run.Frames(8);
    EXPECT_EQ(launch.seen.raised, 1);
    EXPECT_FALSE(launch.run.Mobile().IsConnected());
    EXPECT_TRUE(log.Contains(vg::log::Level::Error, "the player operation was set to fail"));
    launch.run.Controller().SaveToCloud();
    launch.run.Frames(4);
    EXPECT_FALSE(fs::exists(launch.run.CloudDir() / "players"));
}

TEST(MobileControllerSceneTest, AchievementsReachTheServicesAndTheirScreenShowsThem) {
    ScratchDir dir("mobile");
    Launch launch(SetupIn(dir));
    ServicesWorld& run = launch.run;
    GameController& controller = run.Controller();
    // Asked before any frame has run, so there is no connection yet. The request is dropped and
    // not kept for later: the screen opens below only after a second call.
    controller.ShowAchievements();
    run.Frames(2);
    EXPECT_EQ(run.Services().OpenScreen(), nullptr) << "not connected yet";
    ASSERT_TRUE(run.StepUntil([&] { return run.Mobile().IsConnected(); }, 8));
    run.Frames(3);  // the cloud load after the sign-in settles

    controller.UnlockAchievement(Achievement::Astronomer);
    controller.UnlockAchievement(Achievement::Behemoth);
    const ServicesData* data = ServicesData::Of(VELDGRIM_DATA_DIR);
    ASSERT_NE(data, nullptr);
    // No frame runs between the unlocks and this check, so the services must list them at once.
    // The configured ids are found by position: Astronomer is entry 3 and Behemoth entry 14.
    EXPECT_EQ(run.Services().UnlockedAchievements(),
              (std::vector<std::string>{data->achievements[3].id, data->achievements[14].id}));

    controller.ShowAchievements();
    EXPECT_EQ(run.Services().OpenScreen(), nullptr) << "the screen comes with a later answer";
    ASSERT_TRUE(run.StepUntil([&] { return run.Services().OpenScreen() != nullptr; }, 3));
    const ServicesScreen& screen = *run.Services().OpenScreen();
    EXPECT_EQ(screen.Title(), "Achievements");
    ASSERT_EQ(screen.Lines().size(), kAchievementCount);
    EXPECT_EQ(screen.Lines()[3], "[x] Astronomer");
    EXPECT_EQ(screen.Lines()[12], "[ ] False Ending");
    EXPECT_EQ(screen.Lines()[14], "[x] Behemoth");

    run.World().GetInput().KeyDown("Escape");
    run.World().GetInput().KeyUp("Escape");
    run.Frames(2);
    EXPECT_EQ(run.Services().OpenScreen(), nullptr) << "the back key closes it";
}

TEST(MobileControllerSceneTest, SigningOutForgetsThePlayerAndTheAccount) {
    ScratchDir dir("mobile");
    Launch launch(SetupIn(dir));
    ServicesWorld& run = launch.run;
    ASSERT_TRUE(run.StepUntil([&] { return run.Mobile().IsConnected(); }, 8));
    auto* button = run.World().Find("Achievements")->GetComponent<vg::Button>();
    int signedOut = 0;
    run.Mobile().SignOutEvent.Add([&] { ++signedOut; });
    // Opened after the connection is made, so the warning checked below can come only from signing
    // out.
    vg::log::Capture log;
    run.Mobile().SignOut();
    run.Frames(1);
    EXPECT_EQ(signedOut, 1);
    EXPECT_FALSE(run.Mobile().IsConnected());
    // The comparison holds only for an optional that has a value, so after signing out the id is
    // an empty string, unlike the missing value seen before the first connection.
    EXPECT_EQ(run.Mobile().PlayerId(), "");
    EXPECT_FALSE(button->Interactable);
    EXPECT_TRUE(log.Contains(vg::log::Level::Warning, "User disconnected from game services..."));
    // The remembered account is dropped along with the session.
    EXPECT_FALSE(run.Services().LastSignedInAccount().has_value());
}

}  // namespace
}  // namespace veldgrim
