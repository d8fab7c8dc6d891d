// The program started on a save directory whose prefs.json cannot be read: the game still starts,
// the damaged file stays on disk for recovery, and a fresh store is saved beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/preferences.hpp"
#include "tests/support/param_names.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/scratch_dir.hpp"

namespace {

namespace fs = std::filesystem;

class DamagedPrefsProgram : public ::testing::TestWithParam<const char*> {};

TEST_P(DamagedPrefsProgram, StartsKeepsTheFileAsideAndSavesAFreshStore) {
    veldgrim::test::ScratchDir scratch("damaged-prefs");
    const fs::path dir = scratch.Path();
    const std::string text = GetParam();
    std::ofstream(dir / "prefs.json", std::ios::binary) << text;

    const veldgrim::test::ProgramResult run = veldgrim::test::RunProgram(dir, "--frames 5");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("prefs.json could not be read"), std::string::npos) << run.output;

    int kept = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) {
            ++kept;
            std::ifstream in(entry.path(), std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
        }
    EXPECT_EQ(kept, 1);
    vg::Preferences fresh(dir);
    ASSERT_TRUE(fresh.Load());
    EXPECT_TRUE(fresh.Has("gameSettingsData"));
    EXPECT_TRUE(fresh.Has("userProgressData"));
}

INSTANTIATE_TEST_SUITE_P(Texts, DamagedPrefsProgram,
                         ::testing::Values("{\"gameSettingsData\": \"{\\\"Mus",  // cut mid-write
                                           "{\"userProgressData\": 1e999}"),
                         veldgrim::test::PrintedName{});

}  // namespace
