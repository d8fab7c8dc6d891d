// The program's game-services options: a headless run signs the local player in and claims the
// device's progress; bad values stop the run with a clear message.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "engine/core/preferences.hpp"
#include "tests/game/core/game_launch.hpp"
#include "tests/game/services/services_world.hpp"

namespace veldgrim {
namespace {

namespace fs = std::filesystem;

using test::ProgramResult;

// Each call is a complete run of the program with its own start and exit, so one run passes state
// to the next only through the directories it is given.
ProgramResult RunGame(const fs::path& saveDir, const std::string& options) {
    return test::RunProgram(saveDir, options);
}

bool Has(const ProgramResult& run, const std::string& text) {
    return run.output.find(text) != std::string::npos;
}

// The menu fixture has no splash intro: the game signs in at its first frame.
std::string WithoutIntro() {
    // The spaces at both ends let callers join this straight onto other options.
    return " --scene-file " + std::string(VELDGRIM_TEST_DIR) + "/fixtures/services/menu.json ";
}

// Three runs share one save and one cloud directory, and their order matters: the first ends
// inside the intro, the second signs in and claims the progress, and the third finds the account
// that the second left behind.
TEST(ServicesProgramSceneTest, ALocalPlayerSignsInWhenTheIntroEndsAndClaimsTheDeviceProgress) {
    test::ScratchDir dir("services-program");
    const std::string options = "--player-id g1 --cloud-dir " + (dir.Path() / "cloud").string();
    // The main menu's splash intro lasts 11.5 seconds.
    const ProgramResult intro = RunGame(dir.Path() / "save", options + " --dt 0.1 --seconds 11");
    // Eleven seconds at 0.1 a frame stops half a second short of the intro's end. The search text
    // is a part of every sign-in message checked below, so not finding it rules out both failure
    // and success.
    ASSERT_EQ(intro.exitCode, 0) << intro.output;
    EXPECT_FALSE(Has(intro, "Sign In")) << "not before the intro ends";

    // The intro plays from its beginning again in this run. 13.5 seconds leave 2 seconds after it,
    // about 20 frames, for the silent attempt to fail, the full sign-in to succeed and the default
    // state to be claimed.
    const ProgramResult first = RunGame(dir.Path() / "save", options + " --dt 0.1 --seconds 13.5");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(Has(first, "Silent Sign In failed with code: 4")) << first.output;
    EXPECT_TRUE(Has(first, "Sign In StatusCode: SUCCESS"));
    EXPECT_TRUE(Has(first, "Default game state found. Claiming..."));
    // The preferences are read back from disk after the program has exited, so this checks what
    // was really written.
    vg::Preferences store(dir.Path() / "save");
    ASSERT_TRUE(store.Load());
    EXPECT_EQ(store.GetString("lastPlayerId"), "g1");

    // With the intro skipped, 8 frames are enough. The same save directory is needed here, because
    // a fresh one would make the silent attempt fail as in the run before.
    const ProgramResult second =
        RunGame(dir.Path() / "save", options + WithoutIntro() + "--frames 8");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_FALSE(Has(second, "Silent Sign In failed")) << "the device remembers the account";
    EXPECT_TRUE(Has(second, "Sign In StatusCode: SUCCESS"));
    EXPECT_TRUE(Has(second, "Player with Id - g1 progress was loaded..."));
}

TEST(ServicesProgramSceneTest, LatencyAndFailuresComeFromTheCommandLine) {
    test::ScratchDir dir("services-program");
    const fs::path save = dir.Path() / "save";
    // At 60 frames a second, three answers of half a second each take about 90 frames.
    const ProgramResult early =
        RunGame(save, "--player-id g1 --services-latency 0.5" + WithoutIntro() + "--frames 60");
    // The 60 frames are one second: the first answer arrives at about 0.5 seconds, while success
    // needs all three, at about 1.5.
    EXPECT_FALSE(Has(early, "Sign In StatusCode")) << early.output;
    EXPECT_TRUE(Has(early, "Silent Sign In failed")) << "the first answer came";
    // 120 frames are two seconds, past the 1.5 needed. Another player id is used, on the same save
    // directory.
    const ProgramResult late =
        RunGame(save, "--player-id g2 --services-latency 0.5" + WithoutIntro() + "--frames 120");
    EXPECT_TRUE(Has(late, "Sign In StatusCode: SUCCESS")) << late.output;

    const ProgramResult failing = RunGame(
        save, "--player-id g3 --services-fail player,signin" + WithoutIntro() + "--frames 8");
    // A refused sign-in is no reason to stop the program: it reports the error and still exits
    // with 0.
    ASSERT_EQ(failing.exitCode, 0) << failing.output;
    EXPECT_TRUE(Has(failing, "Sign In failed: 8: INTERNAL_ERROR")) << failing.output;

    // The save directory has seen g2 sign in by now, so it is the lack of options that keeps this
    // run silent, not an empty device.
    const ProgramResult plain = RunGame(save, WithoutIntro() + "--frames 8");
    EXPECT_FALSE(Has(plain, "Sign In")) << "without the services' options nobody signs in";
}

TEST(ServicesProgramSceneTest, BadServicesOptionsStopTheRunWithTheReason) {
    struct Case {
        const char* options;
        const char* message;
    };
    // The second column need only occur somewhere in the output. Both latency cases, a negative
    // number and a word, ask just for the option's name.
    const Case cases[] = {
        {"--services-fail open,wifi", "--services-fail: expected signin, player, open"},
        {"--services-latency -1", "--services-latency"},
        {"--services-latency soon", "--services-latency"},
        {"--player-id \"\"", "--player-id: the player id is empty"},
    };
    test::ScratchDir dir("services-program");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        const ProgramResult run = RunGame(dir.Path(), std::string(c.options) + " --frames 1");
        EXPECT_NE(run.exitCode, 0);
        EXPECT_TRUE(Has(run, c.message)) << run.output;
    }
}

}  // namespace
}  // namespace veldgrim
