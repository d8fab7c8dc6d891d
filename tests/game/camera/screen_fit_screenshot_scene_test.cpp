#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/surface.hpp"
#include "tests/game/camera/camera_test_world.hpp"
#include "tests/support/param_names.hpp"
#include "tests/support/program_run.hpp"

namespace veldgrim {
namespace {

// The fixture camera's background colour, #2060a0.
const vg::Rgba8 kSky(0x20, 0x60, 0xa0, 255);
const vg::Rgba8 kBar(0, 0, 0, 255);

// A headless run of the program on the screen-fitting fixture at one resolution.
std::shared_ptr<vg::Surface> Screenshot(const std::string& resolution) {
    test::ProgramRun run("screenfit-" + resolution, {.shippedData = false, .saveDir = {}});
    run.Run("--scene-file " + test::CameraFixture("screen_fit.json").string() + " --resolution " +
            resolution + " --frames 3 --screenshot " + (run.Dir() / "shot.png").string());
    EXPECT_TRUE(run.Ok()) << run.Command() << "\n" << run.Output();
    return run.Shot("shot.png");
}

struct BarCase {
    std::string resolution;
    // Pixels that must be bar, and pixels that must show the scene.
    std::vector<glm::ivec2> bars;
    std::vector<glm::ivec2> view;
};

void PrintTo(const BarCase& c, std::ostream* os) { *os << c.resolution; }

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
                                     {{92, 400}, {800, 400}, {1508, 300}, {300, 5}}}),
                         test::PrintedName{});

}  // namespace
}  // namespace veldgrim
