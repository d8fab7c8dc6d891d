// Every shipped scene's art is drawn for play: along every open edge of the walking graph the
// hero's feet stand on drawn ground (what is just under his soles is neither the sky at the top of
// the picture, so he does not float, nor what is at his head, so he is not sunk into one solid
// wall or platform), and the items a scene hands out differ in colour
// and silhouette. The scene is drawn without its walkers and without the interface, as the
// camera sees it, and re-centred over any sample the camera does not show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/render_list.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/surface.hpp"
#include "game/inventory/inventory.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/graph/path_manager.hpp"
#include "game/walking/graph/waypoint.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/support/param_names.hpp"
#include "tests/support/scene_list.hpp"
#include "tests/support/scene_world.hpp"

namespace veldgrim {
namespace {

namespace fs = std::filesystem;

// Scenes whose ground does not yet read as ground everywhere their graph goes: mostly a floor
// painted in the colour of the wall behind it (the hero stands in one solid), some a walk edge
// above the drawn floor. Each is still checked, and its misses are printed as "[ still wrong ]";
// the test fails once a listed scene passes, so the list only shrinks as their art is redrawn.
const std::set<std::string> kGroundStillWrong = {
    "aviary",
    "bridge",
    "child_cave",
    "coffin_hall",
    "cow_scene",
    "crypt",
    "demo_crates",
    "demo_walk",
    "dungeon",
    "escape_stage1",
    "escape_stage2",
    "escape_stage3",
    "final_placeholder",
    "fireplace",
    "guard_post",
    "keys",
    "locks",
    "mask_grave",
    "observatory",
    "octagram",
    "organ",
    "pentagram",
    "pipes",
    "skull_shrine",
    "swamp",
    "tile_puzzle",
    "vision_chamber",
};

// In screen pixels at 720 lines: the band just under the soles, and the band of sky at the top of
// the picture. A floor seen in depth may rise behind his legs, so the solid check looks at his
// head: the hero is two units tall.
constexpr float kBelowNear = 2.0f, kBelowFar = 7.0f;
constexpr int kSkyRows = 6;
constexpr float kHeadUnits = 2.0f;
// Summed RGB difference below which two bands are one colour: a gradient or a textured solid
// changes far less than this over a hero's height.
constexpr int kGroundContrast = 60;
constexpr int kSamplesPerUnit = 2;

struct Rgb {
    float r = 0, g = 0, b = 0;
};

int Distance(Rgb a, Rgb b) {
    return static_cast<int>(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b));
}

// The scene's sprites as `camera` sees them, without the hero (or any walker) and without the
// interface's passes.
vg::Surface DrawGround(vg::World& world, const vg::Camera& camera, glm::ivec2 size) {
    vg::DrawList list(size);
    list.Clear({0, 0, size.x, size.y}, vg::Rgba8(0, 0, 0, 255));
    std::vector<vg::SpriteRenderer*> scenery;
    for (vg::SpriteRenderer* r : vg::RenderList::Of(world).Renderers())
        if (!r->GetComponentInParent<PathMover>(true)) scenery.push_back(r);
    list.PushClip(vg::IntRect{0, 0, size.x, size.y});
    for (vg::SpriteRenderer* r : vg::Renderer::DrawOrder(camera, scenery))
        vg::Renderer::DrawSprite(list, camera, *r);
    list.PopClip();
    vg::Surface frame;
    vg::Rasterize(list, frame);
    return frame;
}

// The mean colour of the pixels of column x between rows y0 and y1 (clamped to the frame).
Rgb MeanColumn(const vg::Surface& frame, int x, int y0, int y1) {
    Rgb sum;
    int n = 0;
    for (int y = std::max(0, y0); y <= std::min(frame.Height() - 1, y1); ++y)
        for (int dx = -1; dx <= 1; ++dx) {
            const vg::Rgba8 p = frame.Pixel(std::clamp(x + dx, 0, frame.Width() - 1), y);
            sum.r += p.r, sum.g += p.g, sum.b += p.b;
            ++n;
        }
    if (n) sum.r /= n, sum.g /= n, sum.b /= n;
    return sum;
}

class ShippedSceneArt : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedSceneArt, TheHerosFeetStayOnDrawnGroundAlongEveryEdge) {
    test::SceneWorld scene(test::SceneWorldOptions().Tag("ground-" + GetParam()));
    scene.Load(fs::path(VELDGRIM_DATA_DIR) / "scenes" / (GetParam() + ".json"));
    scene.Frames(2);
    auto* graph = scene.World().FindObjectOfType<PathManager>();
    if (!graph || !scene.World().FindObjectOfType<PathMover>()) GTEST_SKIP() << "nobody walks here";
    vg::Camera* camera = vg::Camera::Main(scene.World());
    ASSERT_NE(camera, nullptr);
    const glm::ivec2 size(1280, 720);
    const float scale = size.y / 720.0f;
    const glm::vec3 home = camera->GetTransform().Position();

    vg::Surface frame = DrawGround(scene.World(), *camera, size);
    glm::vec3 framedAt = home;
    std::vector<std::string> misses;
    int samples = 0;
    for (const vg::Ref<Edge>& ref : graph->Edges) {
        const Edge* edge = ref.Get();
        if (!edge || !edge->IsActive || !edge->HasBothEnds()) continue;
        const glm::vec3 a = edge->Point1->Position(), b = edge->Point2->Position();
        // A climb (steeper than 45 degrees) is a ladder or a rope: his feet stand on rungs, not on
        // ground; its ends are the ground checks of the edges that meet there.
        if (std::abs(b.y - a.y) > std::abs(b.x - a.x)) continue;
        const int steps =
            std::max(1, static_cast<int>(std::ceil(edge->Length() * kSamplesPerUnit)));
        for (int i = 0; i <= steps; ++i) {
            const glm::vec3 feet = a + (b - a) * (static_cast<float>(i) / steps);
            glm::vec2 at = glm::vec2(camera->WorldToScreenPoint(feet));
            if (at.x < 2 || at.x >= size.x - 2 || at.y < 80 * scale || at.y >= size.y - 10) {
                // Off the frame: look there, as the following camera would.
                framedAt = {feet.x, feet.y, home.z};
                camera->GetTransform().SetPosition(framedAt);
                frame = DrawGround(scene.World(), *camera, size);
                at = glm::vec2(camera->WorldToScreenPoint(feet));
            }
            const glm::vec2 head =
                glm::vec2(camera->WorldToScreenPoint(feet + glm::vec3(0, kHeadUnits, 0)));
            const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
            const Rgb under = MeanColumn(frame, x, y + static_cast<int>(kBelowNear * scale),
                                         y + static_cast<int>(kBelowFar * scale));
            const int headY = static_cast<int>(head.y);
            const Rgb atHead = MeanColumn(frame, x, headY - 3, headY + 3);
            const Rgb sky = MeanColumn(frame, x, 0, kSkyRows);
            ++samples;
            std::string fault;
            if (Distance(under, sky) < kGroundContrast)
                fault = "floats: under foot is the sky's colour";
            else if (Distance(under, atHead) < kGroundContrast)
                fault = "sunk: under foot and at his head are one solid";
            if (!fault.empty()) {
                std::ostringstream miss;
                miss << "edge " << edge->Object().Name() << " at (" << feet.x << ", " << feet.y
                     << "): " << fault;
                misses.push_back(miss.str());
            }
        }
    }
    camera->GetTransform().SetPosition(home);
    EXPECT_GT(samples, 0) << "an open graph to walk";
    std::string report;
    for (const std::string& m : misses)
        report += "\n  " + m;
    if (kGroundStillWrong.count(GetParam())) {
        EXPECT_FALSE(misses.empty()) << "ground now follows the graph: take it off the list";
        if (!misses.empty()) std::cout << "[ still wrong ] " << GetParam() << ":" << report << "\n";
    } else {
        EXPECT_TRUE(misses.empty()) << misses.size() << " of " << samples << " samples:" << report;
    }
}

// Which texels draw the thing (opaque, and unlike the icon's tile when it sits on one), and
// their mean colour.
struct Silhouette {
    std::vector<bool> mask;
    glm::ivec2 size{0};
    Rgb mean;
    std::vector<vg::Rgba8> pixels;
};

bool SamePicture(const Silhouette& a, const Silhouette& b) {
    if (a.size != b.size) return false;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        if (a.pixels[i].r != b.pixels[i].r || a.pixels[i].g != b.pixels[i].g ||
            a.pixels[i].b != b.pixels[i].b || a.pixels[i].a != b.pixels[i].a)
            return false;
    return true;
}

Silhouette SilhouetteOf(const vg::Sprite& sprite) {
    Silhouette s;
    const vg::IntRect& r = sprite.Rect();
    s.size = {r.width, r.height};
    // Just inside the top edge, mid-way: the tile's colour on a tiled icon, clear otherwise.
    const vg::Rgba8 tile =
        sprite.Texture().Pixel(r.x + r.width / 2, r.y + std::min(3, r.height - 1));
    auto differs = [&](vg::Rgba8 p) {
        return tile.a <= 127 ||
               std::abs(p.r - tile.r) + std::abs(p.g - tile.g) + std::abs(p.b - tile.b) > 30;
    };
    int n = 0;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) {
            const vg::Rgba8 p = sprite.Texture().Pixel(x, y);
            const bool drawn = p.a > 127 && differs(p);
            s.mask.push_back(drawn);
            s.pixels.push_back(p);
            if (drawn) s.mean.r += p.r, s.mean.g += p.g, s.mean.b += p.b, ++n;
        }
    if (n) s.mean.r /= n, s.mean.g /= n, s.mean.b /= n;
    return s;
}

// How much of two silhouettes of one size overlap (intersection over union); 0 for other sizes.
float Overlap(const Silhouette& a, const Silhouette& b) {
    if (a.size != b.size) return 0.0f;
    int both = 0, either = 0;
    for (size_t i = 0; i < a.mask.size(); ++i) {
        both += a.mask[i] && b.mask[i];
        either += a.mask[i] || b.mask[i];
    }
    return either ? static_cast<float>(both) / either : 1.0f;
}

constexpr int kItemColourDistance = 40;
constexpr float kItemSameOutline = 0.9f;

TEST_P(ShippedSceneArt, ItsItemsDifferInColourAndOutline) {
    test::SceneWorld scene(test::SceneWorldOptions().Tag("items-" + GetParam()));
    scene.Load(fs::path(VELDGRIM_DATA_DIR) / "scenes" / (GetParam() + ".json"));
    auto* inventory = scene.World().FindObjectOfType<Inventory>(true);
    if (!inventory) GTEST_SKIP() << "no items here";
    std::vector<const ItemDefinition*> items;
    for (const ItemDefinition& item : inventory->ItemDefinitions)
        if (item.Icon && !item.HideInGUI) items.push_back(&item);
    std::vector<Silhouette> looks;
    for (const ItemDefinition* item : items)
        looks.push_back(SilhouetteOf(*item->Icon));
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = i + 1; j < items.size(); ++j) {
            // Two of one thing (a pair of cannonballs, of coins) are meant to look alike.
            if (items[i]->Icon == items[j]->Icon || SamePicture(looks[i], looks[j])) continue;
            SCOPED_TRACE(items[i]->Name + " and " + items[j]->Name);
            const bool sameColour = Distance(looks[i].mean, looks[j].mean) < kItemColourDistance;
            const bool sameOutline = Overlap(looks[i], looks[j]) > kItemSameOutline;
            EXPECT_FALSE(sameColour && sameOutline)
                << "colours " << Distance(looks[i].mean, looks[j].mean) << " apart, outlines "
                << Overlap(looks[i], looks[j]) << " alike";
        }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShippedSceneArt, ::testing::ValuesIn(test::ShippedSceneNames()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             return test::TestNameOf(param.param);
                         });

}  // namespace
}  // namespace veldgrim
