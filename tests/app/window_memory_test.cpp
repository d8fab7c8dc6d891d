// The real program in a window (a virtual display in the test runs) opens at the size and in the
// mode the window had when the last run ended, unless --resolution says otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/display_lock.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/scratch_dir.hpp"

namespace {

namespace fs = std::filesystem;
using veldgrim::test::RunCommand;

// The window state the run left in the store.
nlohmann::json StoredWindow(const fs::path& save) {
    std::ifstream in(save / "prefs.json");
    const nlohmann::json prefs = nlohmann::json::parse(in, nullptr, false);
    if (!prefs.is_object() || !prefs.contains("windowState")) return nullptr;
    return nlohmann::json::parse(prefs["windowState"].get<std::string>(), nullptr, false);
}

TEST(WindowMemory, TheWindowOpensAsTheLastRunLeftIt) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under Xvfb to open the window)";
    veldgrim::test::TakeTheDisplay();
    const veldgrim::test::ScratchDir dir("window-memory");
    const fs::path save = dir / "save";
    const std::string game = "env -u LANGUAGE -u LC_ALL LANG=C " + std::string(VELDGRIM_BINARY) +
                             " --save-dir '" + save.string() + "' --frames 20";

    auto run = RunCommand(game + " --resolution 900x600");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(StoredWindow(save),
              nlohmann::json({{"width", 900}, {"height", 600}, {"fullscreen", false}}));

    run = RunCommand(game);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(StoredWindow(save),
              nlohmann::json({{"width", 900}, {"height", 600}, {"fullscreen", false}}))
        << "the second run opened at its default size, not at the last one";

    // Left in full screen: the next run opens in full screen and still knows its window size.
    {
        std::ifstream in(save / "prefs.json");
        nlohmann::json prefs = nlohmann::json::parse(in);
        prefs["windowState"] = R"({"width":900,"height":600,"fullscreen":true})";
        std::ofstream(save / "prefs.json") << prefs.dump();
    }
    run = RunCommand(game);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(StoredWindow(save),
              nlohmann::json({{"width", 900}, {"height", 600}, {"fullscreen", true}}));
}

}  // namespace
