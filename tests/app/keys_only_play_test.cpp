// The walking demo and the tower played by the program headless with key presses alone (the input
// scripts in tests/fixtures/input): the hint, the pause, taking, combining, an item used on the
// door, the tower's close-up solved, each scene left for the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/program_run.hpp"

namespace veldgrim::test {
namespace {

namespace fs = std::filesystem;

// Taken from the source tree, so the tests do not depend on the folder they are started in.
const fs::path kScripts = fs::path(VELDGRIM_SOURCE_DIR) / "tests/fixtures/input";

// The herbs of the signed-out player's saved progress.
std::vector<int> SavedHerbs(const nlohmann::json& dump) {
    // Progress is JSON nested in strings: the preference holds a table as text, and the table's
    // entry is again text, so each level needs its own parse. The keys must exist, as operator[]
    // on a const json does not create them.
    const auto table =
        nlohmann::json::parse(dump["preferences"]["userProgressData"].get<std::string>());
    const auto progress = nlohmann::json::parse(table[""].get<std::string>());
    std::vector<int> herbs;
    for (const auto& herb : progress["Collectables"])
        herbs.push_back(herb["ID"].get<int>());
    return herbs;
}

// Gathers the items of every Inventory component in dump order and keeps duplicates, so an item
// held twice shows up twice in a comparison.
std::vector<std::string> InventoryItems(const nlohmann::json& dump) {
    std::vector<std::string> names;
    for (const auto& object : dump["objects"])
        for (const auto& component : object["components"])
            if (component["type"] == "Inventory")
                for (const auto& item : component["fields"]["Items"])
                    names.push_back(item["Def"]["Name"].get<std::string>());
    return names;
}

// The first component of that type at the path decides. A missing object or component also gives
// false, so a true result proves presence as well as the enabled flag.
bool ComponentEnabled(const nlohmann::json& dump, const std::string& path,
                      const std::string& type) {
    for (const auto& object : dump["objects"])
        if (object["path"] == path)
            for (const auto& component : object["components"])
                if (component["type"] == type) return component["enabled"].get<bool>();
    return false;
}

// Uses EXPECT rather than ASSERT, so one run reports each error line with its text.
void ExpectNoErrors(const nlohmann::json& dump) {
    for (const auto& line : dump["log"])
        EXPECT_NE(line["level"], "error") << line["text"];
}

TEST(KeysOnlyPlay, TheWalkingDemo) {
    ProgramRun run("keys-walk");
    run.ScriptFile(kScripts / "keys_walking_demo.txt");
    // Asserted first, because the dumps read below exist only if the script got far enough to
    // write them.
    ASSERT_TRUE(run.Run("--scene 1 --dump-state " + (run.Dir() / "end.json").string()))
        << run.Output();
    EXPECT_EQ(run.Dump("paused.json")["timeScale"], 0.0) << "P paused the game";
    std::vector<std::string> items = InventoryItems(run.Dump("items.json"));
    // Sorted so that the check does not depend on the order in which items were taken or combined.
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<std::string>{"Key", "SharpBone"}))
        << "the key taken, the bone and the knife combined";
    const nlohmann::json end = run.Dump("end.json");
    EXPECT_EQ(end["scene"]["index"], 2) << "the key opened the door and the doorway led out";
    // Compared unsorted, so herb 0 must also be saved ahead of herb 1.
    EXPECT_EQ(SavedHerbs(end), (std::vector<int>{0, 1}));
    ExpectNoErrors(end);
}

TEST(KeysOnlyPlay, TheTower) {
    ProgramRun run("keys-tower");
    run.ScriptFile(kScripts / "keys_tower.txt");
    ASSERT_TRUE(run.Run("--scene 3 --dump-state " + (run.Dir() / "end.json").string()))
        << run.Output();
    // Reads a dump from the middle of the run, because by the end the game has moved on to scene
    // 4.
    EXPECT_TRUE(ComponentEnabled(run.Dump("close_up.json"), "MiniScene", "MiniSceneController"))
        << "Return on the tower opened its close-up";
    const nlohmann::json end = run.Dump("end.json");
    // The run starts in scene 3, so index 4 shows that the scene was left by play and not by an
    // argument.
    EXPECT_EQ(end["scene"]["index"], 4) << "the solved tower raised the gate";
    EXPECT_EQ(SavedHerbs(end), (std::vector<int>{4}));
    ExpectNoErrors(end);
}

}  // namespace
}  // namespace veldgrim::test
