// What the bar shows on screen: the placeholder of the empty bar, icons with their pictures, the
// selected one bright and the others dimmed, the bar where the tuning values put it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/renderer.hpp"
#include "engine/render/surface.hpp"
#include "game/debug/tuning_options.hpp"
#include "tests/game/inventory/inventory_scene.hpp"

namespace veldgrim::test {
namespace {

// The tile colours of the placeholder icons (tools/make_item_icons.py).
const glm::vec3 kKeyTile(214, 178, 60);
const glm::vec3 kTwigTile(140, 100, 60);

glm::vec3 PixelAt(const vg::Surface& shot, glm::vec2 at) {
    const vg::Rgba8 p = shot.Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    return {p.r, p.g, p.b};
}

::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected) {
    const glm::vec3 d = glm::abs(actual - expected);
    if (d.r <= 8 && d.g <= 8 && d.b <= 8) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << actual.r << ", " << actual.g << ", " << actual.b << ") expected about ("
           << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

class InventoryBarPicture : public ::testing::Test {
  protected:
    InventoryScene scene{"bar.json"};
    const vg::Surface& Shot() { return vg::Renderer::Of(scene.World()).Render(); }
    // Inside an icon's tile, above its letters.
    glm::vec2 TileOf(const std::string& item) {
        return scene.IconCentre(item) - glm::vec2(0.0f, 35.0f);
    }
};

TEST_F(InventoryBarPicture, SelectedIconsShineAndTheOthersAreDimmed) {
    // The bar's own colour, at its left end, which holds no icon.
    const glm::vec2 barLeft(620.0f, 70.0f);
    const glm::vec2 placeholder(1160.0f, 70.0f);
    const glm::vec3 emptyBar = PixelAt(Shot(), barLeft);
    EXPECT_FALSE(Near(PixelAt(Shot(), placeholder), emptyBar)) << "the empty bar's placeholder";

    Inventory& inventory = scene.Inventory();
    inventory.AddItem("Key");
    inventory.AddItem("Twig");
    scene.Seconds(1.2f);
    scene.Tap(scene.IconCentre("Key"));
    scene.Seconds(0.6f);
    const vg::Surface& shot = Shot();
    EXPECT_TRUE(Near(PixelAt(shot, TileOf("Key")), kKeyTile));
    // Unselected: tinted grey at the tuning's opacity over the bar.
    const float alpha = TuningOptions::Current().ItemAlpha();
    EXPECT_TRUE(
        Near(PixelAt(shot, TileOf("Twig")), emptyBar * (1 - alpha) + kTwigTile * 0.8f * alpha));
    EXPECT_TRUE(Near(PixelAt(shot, barLeft), emptyBar));
}

TEST_F(InventoryBarPicture, TheTuningValuesPlaceTheBar) {
    // The bar's top-right corner sits RightOffset and TopOffset pixels from the screen's.
    const TuningOptions& tuning = TuningOptions::Current();
    ASSERT_EQ(tuning.RightOffset(), -70);
    ASSERT_EQ(tuning.TopOffset(), -10);
    const glm::vec3 sky = PixelAt(Shot(), {1270.0f, 300.0f});
    EXPECT_FALSE(Near(PixelAt(Shot(), {1205.0f, 60.0f}), sky));
    EXPECT_FALSE(Near(PixelAt(Shot(), {900.0f, 13.0f}), sky));
    EXPECT_TRUE(Near(PixelAt(Shot(), {1215.0f, 60.0f}), sky));
    EXPECT_TRUE(Near(PixelAt(Shot(), {900.0f, 7.0f}), sky));

    struct Restore {
        ~Restore() { TuningOptions::Current().SetRightOffset(-70); }
    } restore;
    TuningOptions::Current().SetRightOffset(-200);
    scene.Frame();
    EXPECT_TRUE(Near(PixelAt(Shot(), {1205.0f, 60.0f}), sky));
    EXPECT_FALSE(Near(PixelAt(Shot(), {1075.0f, 60.0f}), sky));
}

}  // namespace
}  // namespace veldgrim::test
