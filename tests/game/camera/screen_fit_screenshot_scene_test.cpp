#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/surface.hpp"
#include "tests/game/camera/camera_test_world.hpp"

namespace veldgrim {
namespace {

namespace fs = std::filesystem;

// The fixture camera's background colour, #2060a0.
const vg::Rgba8 kSky(0x20, 0x60, 0xa0, 255);
const vg::Rgba8 kBar(0, 0, 0, 255);

// A headless run of the program on the screen-fitting fixture at one resolution.
std::shared_ptr<vg::Surface> Screenshot(const std::string& resolution) {
    const fs::path dir = fs::temp_directory_path() /
                         ("veldgrim-screenfit-" + std::to_string(::getpid()) + "-" + resolution);
    fs::create_directories(dir);
    const fs::path png = dir / "shot.png";
    const std::string cmd =
        std::string(VELDGRIM_BINARY) + " --headless --save-dir " + dir.string() + " --scene-file " +
        test::CameraFixture("screen_fit.json").string() + " --resolution " + resolution +
        " --frames 3 --screenshot " + png.string() + " > " + (dir / "out.txt").string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    std::string error;
    auto shot = vg::Surface::LoadPng(png, &error);
    EXPECT_TRUE(shot) << error;
    fs::remove_all(dir);
    return shot;
}

struct BarCase {
    std::string resolution;
    // Pixels that must be bar, and pixels that must show the scene.
    std::vector<glm::ivec2> bars;
    std::vector<glm::ivec2> view;
};

class ScreenFitScreenshotSceneTest : public ::testing::TestWithParam<BarCase> {};

TEST_P(ScreenFitScreenshotSceneTest, BarsSitWhereTheDesignShapeLeavesRoom) {
    const BarCase& c = GetParam();
    auto shot = Screenshot(c.resolution);
    ASSERT_TRUE(shot);
    for (glm::ivec2 p : c.bars)
        EXPECT_EQ(shot->Pixel(p.x, p.y), kBar) << c.resolution << " bar at " << p.x << "," << p.y;
    for (glm::ivec2 p : c.view)
        EXPECT_EQ(shot->Pixel(p.x, p.y), kSky) << c.resolution << " view at " << p.x << "," << p.y;
}

INSTANTIATE_TEST_SUITE_P(Resolutions, ScreenFitScreenshotSceneTest,
                         ::testing::Values(
                             // 4:3: 96-pixel bars above and below.
                             BarCase{"1024x768",
                                     {{512, 10}, {512, 94}, {512, 674}, {512, 760}},
                                     {{300, 100}, {512, 384}, {300, 668}, {5, 384}}},
                             // 16:9: no bars.
                             BarCase{"1280x720", {}, {{2, 360}, {1277, 200}, {640, 200}}},
                             // 2:1: pillars of 1/18 of the width (about 89 pixels) left and right.
                             BarCase{"1600x800",
                                     {{10, 400}, {86, 400}, {1514, 400}, {1590, 400}},
                                     {{92, 400}, {800, 400}, {1508, 300}, {300, 5}}}));

}  // namespace
}  // namespace veldgrim
