#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// The shipped demo scene, run by the program headless: a tap above the terrace walks the hero up
// the stairs to the point of the terrace below the tap.
TEST(PathMoverSceneTest, DemoSceneHeadlessTapWalksTheHeroToTheTapsProjection) {
    const fs::path dir =
        fs::temp_directory_path() / ("veldgrim-demo-walk-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "script.txt") << "frames 2\ntap-world 6 4\nwait 6\n";
    const std::string command = std::string(VELDGRIM_BINARY) + " --headless --data-dir " +
                                VELDGRIM_DATA_DIR + " --save-dir " + (dir / "save").string() +
                                " --scene 1 --script " + (dir / "script.txt").string() +
                                " --dump-state " + (dir / "dump.json").string() + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    nlohmann::json dump = nlohmann::json::parse(std::ifstream(dir / "dump.json"));
    EXPECT_EQ(dump["scene"]["name"], "Demo Walk");
    const nlohmann::json* hero = nullptr;
    for (const auto& object : dump["objects"])
        if (object["name"] == "Player") hero = &object;
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ((*hero)["path"], "edge.terrace/Player") << "stands on the terrace edge";
    EXPECT_NEAR((*hero)["position"][0].get<float>(), 6.0f, 1e-3f);
    EXPECT_NEAR((*hero)["position"][1].get<float>(), 3.0f, 1e-3f);
    for (const auto& line : dump["log"])
        EXPECT_NE(line["level"], "error") << line["text"];
    fs::remove_all(dir);
}

}  // namespace
