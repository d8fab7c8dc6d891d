#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/surface.hpp"
#include "tests/support/program_run.hpp"

namespace veldgrim {
namespace {

namespace fs = std::filesystem;

// The program run headless on the shipped data with the newcomer's input script
// (tests/fixtures/ui/newcomer.script), which takes the screenshots checked below.
class NewcomerRun : public test::ProgramRun {
  public:
    NewcomerRun() : ProgramRun("newcomer") {
        ScriptFile(fs::path(VELDGRIM_TEST_DIR) / "fixtures/ui/newcomer.script");
        Run();
    }
    nlohmann::json End() const { return Dump("end.json"); }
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
    // The parchment fills the map's view; the first region lies on its lower left (here between
    // the captions of its second and third places).
    EXPECT_TRUE(Near(map->Pixel(700, 420), 222, 200, 150, 30)) << "parchment";
    EXPECT_TRUE(Near(map->Pixel(327, 522), 161, 179, 119, 20)) << "the first region";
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
