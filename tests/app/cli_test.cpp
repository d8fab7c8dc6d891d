/*
 * Runs the program with chosen arguments and judges it from outside, by its exit code, its output
 * and the files it leaves in a scratch directory. The fixture supplies that directory, and tests
 * first write scripts, a damaged preferences file or a link into it, since the program must find
 * them at start. The cases cover a state dump, refused input, recovery from unreadable
 * preferences, a save that fails, a log path that is a link, and script commands timed between
 * frames. Expected exit codes are 0 for a normal run, 1 or 2 for refused input and 3 for a failed
 * last save.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/program_run.hpp"
#include "tests/support/scratch_dir.hpp"

namespace {

namespace fs = std::filesystem;
using veldgrim::test::ProgramResult;

// Each test runs the program on a save directory of its own, which also holds its scripts.
class AppCommandLine : public ::testing::Test {
  protected:
    ProgramResult RunGame(const std::string& args) const {
        return veldgrim::test::RunProgram(dir_, args);
    }
    std::string Fixture(const std::string& rel) const {
        return std::string(VELDGRIM_TEST_DIR) + "/fixtures/" + rel;
    }
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before a later RunGame reads it. An existing file of that name is overwritten.
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name) << text;
    }
    // Must stay declared before dir_: members are initialised in declaration order, and dir_ takes
    // its value from scratch_.
    veldgrim::test::ScratchDir scratch_{"cli"};
    const fs::path dir_ = scratch_.Path();
};

TEST_F(AppCommandLine, DumpsTheDocumentedStateOfAFixtureScene) {
    ProgramResult r =
        RunGame("--scene-file " + Fixture("scenes/basic.json") + " --frames 10 --dump-state -");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // The dump shares the output with other text, so parsing starts at the first brace. The parser
    // rejects trailing text, so the dump has to come last and no earlier line may hold a brace.
    auto start = r.output.find('{');
    ASSERT_NE(start, std::string::npos) << r.output;
    nlohmann::json dump = nlohmann::json::parse(r.output.substr(start));
    EXPECT_EQ(dump["frame"], 10);
    EXPECT_EQ(dump["scene"]["name"], "Basic");
    EXPECT_TRUE(dump.contains("preferences"));
    EXPECT_TRUE(dump.contains("log"));
    std::map<std::string, nlohmann::json> byPath;
    for (auto& o : dump["objects"])
        byPath[o["path"]] = o;
    // Asserted because operator[] on the map would insert a null entry for a missing path and the
    // checks below would then fail less clearly.
    ASSERT_TRUE(byPath.count("Room/Door"));
    EXPECT_EQ(byPath["Room/Door"]["layer"], "Interactive");
    EXPECT_EQ(byPath["Room/Door"]["position"], nlohmann::json({2.5, -1.0, 0.0}));
    EXPECT_EQ(byPath["Room/Lamp"]["activeSelf"], false);
    EXPECT_TRUE(fs::exists(dir_ / "veldgrim.log"));
}

TEST_F(AppCommandLine, BadInputFailsWithAClearMessageAndExitCode) {
    Write("bad.script", "wait 0.1\n# fine\ntap 10\n");
    Write("tune.script", "tune NoSuchValue 3\n");
    struct Case {
        std::string args;
        int exitCode;
        std::string message;
    };
    // Code 2 goes with script errors and a malformed --resolution; code 1 with a faulty scene
    // file, a scene index out of range and a --tune value that is not a number.
    std::vector<Case> cases = {
        {"--scene-file " + Fixture("scenes/broken/camera_wrong_kind.json") + " --frames 1", 1,
         "camera_wrong_kind.json: /objects/0/components/0/OrthographicSize: expected number, got "
         "string"},
        {"--data-dir " + Fixture("data") + " --scene 9 --frames 1", 1,
         "Scene index 9 is outside the scene list (0..1)"},
        {"--scene-file " + Fixture("scenes/basic.json") + " --script " +
             (dir_ / "bad.script").string(),
         2, "bad.script:3:"},
        {"--scene-file " + Fixture("scenes/basic.json") + " --script " +
             (dir_ / "tune.script").string(),
         2, "tune.script:1: unknown tuning value \"NoSuchValue\""},
        {"--scene-file " + Fixture("scenes/basic.json") + " --tune ScrollSpeed=fast --frames 1", 1,
         "takes a number, got \"fast\""},
        {"--resolution 12x --frames 1", 2, "--resolution: expected WxH"},
    };
    for (const Case& c : cases) {
        ProgramResult r = RunGame(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.output;
        EXPECT_THAT(r.output, ::testing::HasSubstr(c.message)) << c.args;
    }
}

TEST_F(AppCommandLine, AnUnreadablePreferencesFileIsKeptAsideAndTheGameStarts) {
    // The JSON breaks off inside a nested string, as a half-written file would, so it cannot
    // parse.
    Write("prefs.json", "{\"gameSettingsData\": \"{\\\"Music");
    ProgramResult r = RunGame("--scene-file " + Fixture("scenes/basic.json") + " --frames 2");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    bool keptAside = false;
    // rfind with position 0 matches only at the start of the name, making this a prefix test;
    // whatever follows "corrupt-" is left open.
    for (auto& e : fs::directory_iterator(dir_))
        if (e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) keptAside = true;
    EXPECT_TRUE(keptAside);
    EXPECT_THAT(r.output, ::testing::HasSubstr("prefs.json"));
}

TEST_F(AppCommandLine, ALastSaveThatCannotBeWrittenEndsTheRunWithExitCodeThree) {
    // A save folder below a plain file can never be made: every save fails, root or not.
    Write("blocker", "a file where a folder should be");
    const std::string run = "--scene-file " + Fixture("scenes/basic.json") + " --frames 2";
    ProgramResult r = veldgrim::test::RunProgram(dir_ / "blocker" / "save", run);
    EXPECT_EQ(r.exitCode, 3) << r.output;
    EXPECT_THAT(r.output, ::testing::HasSubstr("cannot save preferences"));

    // The same arguments with a usable save folder must succeed, which pins the failure above on
    // the save location.
    r = veldgrim::test::RunProgram(dir_ / "save", run);
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST_F(AppCommandLine, APlantedLogLinkIsRefusedAndItsTargetUntouched) {
    const fs::path target = dir_ / "elsewhere.txt";
    Write("elsewhere.txt", "kept");
    fs::create_symlink(target, dir_ / "veldgrim.log");
    // The main menu logs as it starts: lines that a followed link would carry off.
    ProgramResult r = RunGame(std::string("--data-dir ") + VELDGRIM_DATA_DIR + " --frames 2");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_THAT(r.output, ::testing::HasSubstr("cannot open log file"));
    EXPECT_THAT(r.output, ::testing::HasSubstr("symbolic link"));
    std::ifstream in(target);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Exact equality catches both appended log lines and a truncated file.
    EXPECT_EQ(text, "kept");
}

TEST_F(AppCommandLine, ScriptedTuneAndDumpRunBeforeTheirFrame) {
    // The dump comes after 3 of the 5 frames, so it must report frame 3; a dump put off until the
    // next frame had run would say 4.
    Write("play.script", "frames 3\ntune HighlightCooldownSeconds 90\ndump " +
                             (dir_ / "mid.json").string() + "\nframes 2\n");
    ProgramResult r = RunGame("--scene-file " + Fixture("scenes/basic.json") + " --script " +
                              (dir_ / "play.script").string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    nlohmann::json mid = nlohmann::json::parse(std::ifstream(dir_ / "mid.json"));
    EXPECT_EQ(mid["frame"], 3);
}

}  // namespace
