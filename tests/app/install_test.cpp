// The program as a player installs it: `cmake --install` into a fresh prefix, then the installed
// game started from an unrelated folder, with no data directory given, finds its own data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/program_run.hpp"
#include "tests/support/scratch_dir.hpp"

namespace {

namespace fs = std::filesystem;
using veldgrim::test::ProgramResult;
using veldgrim::test::RunCommand;

// Single quotes keep spaces and shell characters in a path literal; the path itself must not
// contain a single quote.
std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

TEST(Install, TheInstalledGameFindsItsDataFromAnyFolder) {
    const veldgrim::test::ScratchDir dir("install");
    const fs::path prefix = dir / "prefix";
    const ProgramResult installed =
        RunCommand("cmake --install " + Quoted(VELDGRIM_BUILD_DIR) + " --prefix " + Quoted(prefix));
    // Asserted, since everything below runs or reads files from this prefix.
    ASSERT_EQ(installed.exitCode, 0) << installed.output;
    for (const char* file :
         {"bin/veldgrim", "share/veldgrim/data/scenes.json", "share/applications/veldgrim.desktop",
          "share/icons/hicolor/256x256/apps/veldgrim.png", "share/metainfo/veldgrim.metainfo.xml",
          "share/man/man6/veldgrim.6"})
        EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file << " is not installed";

    std::ifstream desktop(prefix / "share/applications/veldgrim.desktop");
    const std::string entry((std::istreambuf_iterator<char>(desktop)), {});
    // The newlines on both sides demand the whole line: "Exec=veldgrim --headless" or a longer key
    // ending in "Exec" would not match.
    EXPECT_NE(entry.find("\nExec=veldgrim\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=veldgrim\n"), std::string::npos) << entry;

    // Started elsewhere, with the build tree's data out of reach of the environment.
    const fs::path elsewhere = dir / "elsewhere";
    fs::create_directories(elsewhere);
    // The && keeps the game from starting in the wrong folder if cd fails. LC_ALL and LANGUAGE are
    // removed because they would take precedence over LANG=C, and the label checked below is
    // compared as English text.
    const std::string game = "cd " + Quoted(elsewhere) +
                             " && env -u VELDGRIM_DATA_DIR -u LANGUAGE -u LC_ALL LANG=C " +
                             Quoted(prefix / "bin/veldgrim");
    const ProgramResult version = RunCommand(game + " --version");
    EXPECT_EQ(version.exitCode, 0) << version.output;
    // Compares the complete output, so a single extra log line would fail it.
    EXPECT_EQ(version.output, std::string("veldgrim ") + VELDGRIM_VERSION + "\n");

    // The dump path is relative on purpose: it resolves against the folder entered by cd, which is
    // why the file is read back from elsewhere.
    const ProgramResult run = RunCommand(game + " --headless --seconds 2 --save-dir " +
                                         Quoted(dir / "save") + " --dump-state dump.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream dumpFile(elsewhere / "dump.json");
    ASSERT_TRUE(dumpFile) << run.output;
    const nlohmann::json dump = nlohmann::json::parse(dumpFile);
    EXPECT_EQ(dump["scene"]["index"], 0);
    EXPECT_EQ(dump["scene"]["name"], "MainMenu");
    // Stays false if no object named "Version Label" has a Text component, so a missing label
    // fails just as a wrong text does. With several such components the last one decides.
    bool versionShown = false;
    for (const auto& object : dump["objects"])
        if (object["name"] == "Version Label")
            for (const auto& component : object["components"])
                if (component["type"] == "Text")
                    versionShown = component["fields"]["Content"] ==
                                   std::string("Version: ") + VELDGRIM_VERSION;
    EXPECT_TRUE(versionShown) << "the menu shows the version";
}

}  // namespace
