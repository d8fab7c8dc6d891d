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

using test::ProgramRun;

// A main menu without the splash intro, whose end would otherwise start the sign-in.
ProgramRun RunGame(const fs::path& saveDir, const std::string& options, int frames) {
    const fs::path menu = fs::path(VELDGRIM_TEST_DIR) / "fixtures" / "services" / "menu.json";
    return test::RunProgram(saveDir, "--scene-file " + menu.string() + " " + options +
                                         " --frames " + std::to_string(frames));
}

bool Has(const ProgramRun& run, const std::string& text) {
    return run.output.find(text) != std::string::npos;
}

TEST(ServicesProgramSceneTest, ALocalPlayerSignsInAndClaimsTheDeviceProgress) {
    test::ScratchDir dir("services-program");
    const std::string cloud = "--cloud-dir " + (dir.Path() / "cloud").string();
    const ProgramRun first = RunGame(dir.Path() / "save", "--player-id g1 " + cloud, 8);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(Has(first, "Silent Sign In failed with code: 4")) << first.output;
    EXPECT_TRUE(Has(first, "Sign In StatusCode: SUCCESS"));
    EXPECT_TRUE(Has(first, "Default game state found. Claiming..."));
    vg::Preferences store(dir.Path() / "save");
    ASSERT_TRUE(store.Load());
    EXPECT_EQ(store.GetString("lastPlayerId"), "g1");

    const ProgramRun second = RunGame(dir.Path() / "save", "--player-id g1 " + cloud, 8);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_FALSE(Has(second, "Silent Sign In failed")) << "the device remembers the account";
    EXPECT_TRUE(Has(second, "Sign In StatusCode: SUCCESS"));
    EXPECT_TRUE(Has(second, "Player with Id - g1 progress was loaded..."));
}

TEST(ServicesProgramSceneTest, LatencyAndFailuresComeFromTheCommandLine) {
    test::ScratchDir dir("services-program");
    const fs::path save = dir.Path() / "save";
    // At 60 frames a second, three answers of half a second each take about 90 frames.
    const ProgramRun early = RunGame(save, "--player-id g1 --services-latency 0.5", 60);
    EXPECT_FALSE(Has(early, "Sign In StatusCode")) << early.output;
    const ProgramRun late = RunGame(save, "--player-id g2 --services-latency 0.5", 120);
    EXPECT_TRUE(Has(late, "Sign In StatusCode: SUCCESS")) << late.output;

    const ProgramRun failing = RunGame(save, "--player-id g3 --services-fail player,signin", 8);
    ASSERT_EQ(failing.exitCode, 0) << failing.output;
    EXPECT_TRUE(Has(failing, "Sign In failed: 8: INTERNAL_ERROR")) << failing.output;

    const ProgramRun plain = RunGame(save, "", 8);
    EXPECT_FALSE(Has(plain, "Sign In")) << "without the services' options nobody signs in";
}

TEST(ServicesProgramSceneTest, BadServicesOptionsStopTheRunWithTheReason) {
    struct Case {
        const char* options;
        const char* message;
    };
    const Case cases[] = {
        {"--services-fail open,wifi", "--services-fail: expected signin, player, open"},
        {"--services-latency -1", "--services-latency"},
        {"--services-latency soon", "--services-latency"},
        {"--player-id \"\"", "--player-id: the player id is empty"},
    };
    test::ScratchDir dir("services-program");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        const ProgramRun run = RunGame(dir.Path(), c.options, 1);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_TRUE(Has(run, c.message)) << run.output;
    }
}

}  // namespace
}  // namespace veldgrim
