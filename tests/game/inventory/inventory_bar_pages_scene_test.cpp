// More icons than the inventory bar holds, at every screen shape: the icons shown lie inside the
// bar and clear of its arrows, the arrows page through all of them, and each takes its tap.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/renderer.hpp"
#include "engine/render/surface.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/inventory/inventory_bar_pager.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/inventory/inventory_scene.hpp"
#include "tests/playthrough/chapter_checks.hpp"
#include "tests/support/param_names.hpp"

namespace veldgrim::test {
namespace {

constexpr int kItems = 11;

bool Inside(const vg::ScreenRectF& inner, const vg::ScreenRectF& outer) {
    constexpr float kHair = 0.5f;
    return inner.x >= outer.x - kHair && inner.y >= outer.y - kHair &&
           inner.x + inner.width <= outer.x + outer.width + kHair &&
           inner.y + inner.height <= outer.y + outer.height + kHair;
}

bool Overlap(const vg::ScreenRectF& a, const vg::ScreenRectF& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

vg::ScreenRectF Bounds(const vg::SceneObject& o) {
    return o.GetComponent<vg::RectTransform>()->ScreenBounds();
}

glm::vec2 Centre(const vg::SceneObject& o) {
    const vg::ScreenRectF b = Bounds(o);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

// A screen shape, printed as "1280x720" in the test's name.
struct ScreenShape {
    glm::ivec2 size;
};
void PrintTo(const ScreenShape& shape, std::ostream* os) {
    *os << shape.size.x << "x" << shape.size.y;
}

class InventoryBarPages : public ::testing::TestWithParam<ScreenShape> {};

TEST_P(InventoryBarPages, EveryIconStaysInsideTheBarAndIsReachableByTheArrows) {
    InventoryScene scene("bar.json", GetParam().size);
    Inventory& inventory = scene.Inventory();
    // The fixture's pictures over again under new names.
    const std::vector<ItemDefinition> pictures = inventory.ItemDefinitions;
    for (int i = 0; i < kItems; ++i) {
        ItemDefinition def = pictures[static_cast<size_t>(i) % pictures.size()];
        def.Name = "Item " + std::to_string(i);
        inventory.ItemDefinitions.push_back(def);
        inventory.AddItem(def.Name);
        scene.Frame();
    }
    scene.Seconds(0.6f);
    const PathMover& hero = *scene.Object("Player").GetComponent<PathMover>();
    const glm::vec3 heroAt = hero.GetTransform().Position();

    vg::SceneObject& bar = scene.Bar();
    const InventoryBarPager* pages = bar.GetComponent<InventoryBarPager>();
    vg::SceneObject* previousArrow = bar.GetTransform().Find("PreviousPage");
    vg::SceneObject* nextArrow = bar.GetTransform().Find("NextPage");
    ASSERT_TRUE(pages && previousArrow && nextArrow) << "the bar has no pages";
    const InventoryBarPager& pager = *pages;
    vg::SceneObject& previous = *previousArrow;
    vg::SceneObject& next = *nextArrow;
    ASSERT_TRUE(previous.ActiveInHierarchy() && next.ActiveInHierarchy()) << "no arrows";
    ASSERT_LT(pager.PerPage(), kItems);
    EXPECT_TRUE(scene.Icon("Item " + std::to_string(kItems - 1))->Object().ActiveSelf())
        << "the newest icon is not on the page shown";

    // Back to the first page, then forward page by page: every icon once.
    for (int i = 0; i < kItems && previous.GetComponent<vg::Button>()->IsInteractable(); ++i)
        scene.Tap(Centre(previous));
    EXPECT_EQ(pager.FirstShown(), 0);
    std::set<std::string> seen;
    for (int page = 0; page <= kItems; ++page) {
        for (const ItemInstance& item : inventory.Items) {
            vg::SceneObject* icon = item.GUIObject.Get();
            if (!icon || !icon->ActiveSelf()) continue;
            SCOPED_TRACE(item.Def.Name);
            EXPECT_TRUE(Inside(Bounds(*icon), Bounds(bar))) << "sticks out of the bar";
            EXPECT_FALSE(Overlap(Bounds(*icon), Bounds(previous)));
            EXPECT_FALSE(Overlap(Bounds(*icon), Bounds(next)));
            seen.insert(item.Def.Name);
        }
        if (!next.GetComponent<vg::Button>()->IsInteractable()) break;
        scene.Tap(Centre(next));
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(kItems)) << "some icons cannot be reached";
    EXPECT_TRUE(Inside(Bounds(previous), Bounds(bar)));
    EXPECT_TRUE(Inside(Bounds(next), Bounds(bar)));
    // The arrows are drawn: the wooden tab of the picture (tools/make_item_sprites.py) shows at
    // the middle of each, dimmed on the arrow that has no page left to turn to.
    const vg::Surface& shot = vg::Renderer::Of(scene.World()).Render();
    shot.SavePng(ShotsDir() / ("inventory_pages_" + std::to_string(GetParam().size.x) + "x" +
                               std::to_string(GetParam().size.y) + ".png"));
    const auto tab = [&](const vg::SceneObject& arrow) {
        const glm::vec2 at = Centre(arrow);
        return shot.Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    const vg::Rgba8 bright = tab(previous), dimmed = tab(next);
    EXPECT_NEAR(bright.r, 150, 12);
    EXPECT_NEAR(bright.g, 90, 12);
    EXPECT_NEAR(bright.b, 45, 12);
    EXPECT_LT(dimmed.r + 30, bright.r) << "the last page's next arrow is not dimmed";

    // An icon of the last page takes its tap; the arrows' taps never walked the hero.
    const std::string last = "Item " + std::to_string(kItems - 1);
    scene.Seconds(0.6f);
    scene.Tap(scene.IconCentre(last));
    EXPECT_EQ(inventory.SelectedItemName(), last);
    scene.Seconds(1.0f);
    EXPECT_EQ(hero.GetTransform().Position(), heroAt);
}

// 4:3, 16:9 and 2:1.
INSTANTIATE_TEST_SUITE_P(ScreenShapes, InventoryBarPages,
                         ::testing::Values(ScreenShape{{960, 720}}, ScreenShape{{1280, 720}},
                                           ScreenShape{{1440, 720}}),
                         test::PrintedName{});

}  // namespace
}  // namespace veldgrim::test
