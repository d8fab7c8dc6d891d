// The test list reads as words: a parameter gtest cannot print shows as raw bytes ("16-byte
// object <18-56 ...>") in the list, and so in every ctest name made from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "tests/support/program_run.hpp"

namespace {

TEST(AppTestList, NoTestNameOrParameterShowsRawBytes) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // A filter or an output file from the environment would change what the list holds.
    const veldgrim::test::ProgramResult run = veldgrim::test::RunCommand(
        "env -u GTEST_FILTER -u GTEST_OUTPUT '" + self + "' --gtest_list_tests");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const auto* me = ::testing::UnitTest::GetInstance()->current_test_info();
    bool listsItself = false;
    std::string raw;
    std::istringstream lines(run.output);
    std::string suiteLine;
    for (std::string line; std::getline(lines, line);) {
        // "Suite." lines, each followed by its "  Test" lines; either may end in "  # ...".
        if (line.empty()) continue;
        if (line[0] != ' ') {
            suiteLine = line;
            continue;
        }
        const std::string suite = suiteLine.substr(0, suiteLine.find('.'));
        const std::string test = line.substr(line.find_first_not_of(' '));
        if (suite == me->test_suite_name() && test == me->name()) listsItself = true;
        if ((suiteLine + test).find("-byte object") != std::string::npos)
            raw += "\n  " + suite + "." + test;
    }
    ASSERT_TRUE(listsItself) << "not the list of this program:\n" << run.output;
    EXPECT_TRUE(raw.empty()) << "give these cases a name generator and a PrintTo:" << raw;
}

}  // namespace
