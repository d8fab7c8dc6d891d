// Values the command line and the input script must refuse before the first frame: a number that
// is not one (NaN slips through plain range checks), a key the input would never see, and any
// other malformed option, all with exit code 2 and the reason.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/program_run.hpp"
#include "tests/support/scratch_dir.hpp"

namespace {

using veldgrim::test::ProgramResult;

class BadCommandLine : public ::testing::Test {
  protected:
    ProgramResult RunOnBasicScene(const std::string& args) const {
        return veldgrim::test::RunProgram(dir_, "--scene-file " + std::string(VELDGRIM_TEST_DIR) +
                                                    "/fixtures/scenes/basic.json " + args);
    }
    std::string Script(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name) << text;
        return (dir_ / name).string();
    }
    veldgrim::test::ScratchDir scratch_{"bad-cli"};
    const std::filesystem::path dir_ = scratch_.Path();
};

TEST_F(BadCommandLine, IsRefusedWithExitCodeTwoAndTheReason) {
    struct Case {
        std::string args;
        std::string message;
    };
    const std::vector<Case> cases = {
        // Before: a NaN frame time crashed the script player, a NaN limit ran for ever and a NaN
        // latency held every services answer back.
        {"--dt nan --script " + Script("w.script", "wait 1\n"), "--dt: expected a number above 0"},
        {"--seconds nan", "--seconds: expected a number of at least 0, got \"nan\""},
        {"--services-latency nan --frames 1",
         "--services-latency: expected a number of at least 0"},
        {"--dt 0 --frames 1", "--dt: expected a number above 0, got \"0\""},
        {"--frames -1", "--frames: expected a number of at least 0"},
        {"--scene 1 --frames 1", "--scene excludes --scene-file"},
        {"--frames many", "--frames"},
        {"--no-such-option", "--no-such-option"},
        // The input only ever sees SDL's spelling of a key.
        {"--script " + Script("k.script", "frames 1\nkey escape\n"),
         "k.script:2: unknown key 'escape'"},
        {"--script " + Script("k2.script", "key NoSuchKey\n"),
         "k2.script:1: unknown key 'NoSuchKey'"},
    };
    for (const Case& c : cases) {
        const ProgramResult r = RunOnBasicScene(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args << "\n" << r.output;
        EXPECT_THAT(r.output, ::testing::HasSubstr(c.message)) << c.args;
    }
}

TEST_F(BadCommandLine, ABadTuneLineStopsTheScriptBeforeItsFirstFrame) {
    const std::string mid = (dir_ / "mid.json").string();
    for (const auto& [line, message] : std::vector<std::pair<std::string, std::string>>{
             {"tune NoSuchValue 3", "t.script:3: unknown tuning value \"NoSuchValue\""},
             {"tune ScrollSpeed 1e300", "t.script:3: tuning value \"ScrollSpeed\" takes a number"},
         }) {
        const ProgramResult r =
            RunOnBasicScene("--script " + Script("t.script", "frames 5\ndump " + mid + "\n" + line +
                                                                 "\nframes 5\n"));
        EXPECT_EQ(r.exitCode, 2) << line << "\n" << r.output;
        EXPECT_THAT(r.output, ::testing::HasSubstr(message));
        EXPECT_FALSE(std::filesystem::exists(mid)) << line << ": frames were played first";
    }
}

TEST_F(BadCommandLine, HelpAndRealKeyNamesStillRun) {
    EXPECT_EQ(RunOnBasicScene("--help").exitCode, 0);
    const ProgramResult keys =
        RunOnBasicScene("--script " + Script("ok.script", "key Escape\nkey F2\nkey Space\n"));
    EXPECT_EQ(keys.exitCode, 0) << keys.output;
}

}  // namespace
