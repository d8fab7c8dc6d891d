#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/surface.hpp"

namespace veldgrim {
namespace {

namespace fs = std::filesystem;

// The program run headless on the shipped data with the newcomer's input script
// (tests/fixtures/ui/newcomer.script), which takes the screenshots checked below.
class NewcomerRun {
  public:
    NewcomerRun() {
        dir_ = fs::temp_directory_path() / ("veldgrim-newcomer-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        std::ifstream in(fs::path(VELDGRIM_TEST_DIR) / "fixtures/ui/newcomer.script");
        std::stringstream script;
        script << in.rdbuf();
        std::string text = script.str();
        for (size_t at; (at = text.find("$DIR")) != std::string::npos;)
            text.replace(at, 4, dir_.string());
        std::ofstream(dir_ / "script.txt") << text;
        const std::string command = std::string(VELDGRIM_BINARY) + " --headless --data-dir " +
                                    VELDGRIM_DATA_DIR + " --save-dir " + (dir_ / "save").string() +
                                    " --script " + (dir_ / "script.txt").string() + " > " +
                                    (dir_ / "out.txt").string() + " 2>&1";
        const int status = std::system(command.c_str());
        ok_ = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    ~NewcomerRun() { fs::remove_all(dir_); }
    NewcomerRun(const NewcomerRun&) = delete;
    NewcomerRun& operator=(const NewcomerRun&) = delete;

    bool Ok() const { return ok_; }
    std::shared_ptr<vg::Surface> Shot(const std::string& file) const {
        std::string error;
        auto shot = vg::Surface::LoadPng(dir_ / file, &error);
        EXPECT_TRUE(shot) << error;
        return shot;
    }
    nlohmann::json End() const {
        std::ifstream in(dir_ / "end.json");
        return in ? nlohmann::json::parse(in) : nlohmann::json();
    }

  private:
    fs::path dir_;
    bool ok_ = false;
};

bool Near(vg::Rgba8 pixel, int r, int g, int b, int tolerance = 24) {
    return std::abs(pixel.r - r) <= tolerance && std::abs(pixel.g - g) <= tolerance &&
           std::abs(pixel.b - b) <= tolerance;
}

TEST(InterfaceScreenshot, TheNewcomersWalkShowsTheMenuSettingsMapAndPause) {
    NewcomerRun run;
    ASSERT_TRUE(run.Ok());
    const auto menu = run.Shot("menu.png");
    const auto settings = run.Shot("settings.png");
    const auto map = run.Shot("map.png");
    const auto pause = run.Shot("pause.png");
    ASSERT_TRUE(menu && settings && map && pause);

    // The title's cream letters and the menu's background.
    EXPECT_TRUE(Near(menu->Pixel(20, 20), 0x1d, 0x2a, 0x3a)) << "menu background";
    // The sound slider's fill ends where the drag left it, about a quarter along.
    EXPECT_TRUE(Near(settings->Pixel(720, 310), 0xd9, 0xb4, 0x5a)) << "filled part";
    EXPECT_TRUE(Near(settings->Pixel(900, 310), 0x2a, 0x34, 0x44)) << "empty part";
    // The parchment fills the map's view; the first region lies on its left.
    EXPECT_TRUE(Near(map->Pixel(700, 420), 222, 200, 150, 30)) << "parchment";
    EXPECT_TRUE(Near(map->Pixel(208, 360), 121, 170, 104, 40)) << "the first region";
    // The pause panel darkens the scene behind its buttons.
    EXPECT_LT(pause->Pixel(20, 700).r + pause->Pixel(20, 700).g,
              menu->Pixel(20, 700).r + menu->Pixel(20, 700).g + 1);

    const nlohmann::json end = run.End();
    ASSERT_TRUE(end.contains("scene"));
    EXPECT_EQ(end["scene"]["index"], 0) << "back at the menu";
    const std::string settingsSaved = end["preferences"]["gameSettingsData"];
    EXPECT_NE(settingsSaved.find("\"TextCurrentLanguage\":\"Polish\""), std::string::npos);
    EXPECT_EQ(settingsSaved.find("\"SoundVolume\":1.0"), std::string::npos) << settingsSaved;
}

}  // namespace
}  // namespace veldgrim
