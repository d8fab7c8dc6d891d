// The program's function keys: a scripted key press sets the time scale in a development run only.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "tests/game/core/game_launch.hpp"
#include "tests/game/services/services_world.hpp"

namespace veldgrim {
namespace {

TEST(TimeScaleKeysSceneTest, AScriptedFunctionKeySpeedsUpADevelopmentRunOnly) {
    test::ScratchDir dir("time-scale-program");
    const auto script = dir.Path() / "keys.txt";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before a program reads it. It dumps after F4 has had one frame, then presses F2 for the
    // final state.
    std::ofstream(script) << "frames 2\nkey F4\nframes 1\ndump "
                          << (dir.Path() / "fast.json").string() << "\nkey F2\nframes 1\n";
    struct Case {
        const char* options;
        double afterF4, atEnd;
    };
    // With --dev the scale goes to 8 and then 2; without it both dumps show the untouched 1.
    for (const Case& c : {Case{"--dev", 8, 2}, Case{"", 1, 1}}) {
        SCOPED_TRACE(c.options);
        const test::ProgramResult run = test::RunProgram(
            dir.Path() / "save", std::string(c.options) + " --script " + script.string() +
                                     " --dump-state " + (dir.Path() / "end.json").string());
        // Both cases write the same dump files, so a failed second run could leave the first run's
        // values to be read.
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto read = [&](const char* file) {
            std::ifstream in(dir.Path() / file);
            return nlohmann::json::parse(in).at("timeScale").get<double>();
        };
        EXPECT_EQ(read("fast.json"), c.afterF4);
        EXPECT_EQ(read("end.json"), c.atEnd);
    }
}

}  // namespace
}  // namespace veldgrim
