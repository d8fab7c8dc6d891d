// What lies over what: the inventory bar keeps clear of the hero and of the ways on, the story
// caption bar of the ground he walks, and the pause overlay takes every tap meant for the scene
// under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/surface.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/graph/waypoint.hpp"
#include "tests/playthrough/chapter_checks.hpp"
#include "tests/playthrough/chapter_run.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim {
namespace {

bool Overlap(const test::Region& a, const test::Region& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

struct Framing {
    int scene;
    std::vector<std::string> keptClear;  // "hero" is the hero
};

// At its start each scene shows the hero and what leads on, none of it under the bar.
const std::vector<Framing> kFramings = {
    {1, {"hero", "Door"}},
    {2, {"hero", "East Gate"}},
    {3, {"hero", "Tower", "Gate"}},
    {4, {"hero", "Door", "Gate", "Key"}},
    {5, {"hero", "Raft", "Halberd"}},
};

TEST(Layering, TheInventoryBarHidesNeitherTheHeroNorTheWayOnAt16x9And2x1) {
    for (const Framing& framing : kFramings) {
        for (glm::ivec2 screen : {test::kWide, test::kWider}) {
            SCOPED_TRACE("scene " + std::to_string(framing.scene) + " at " +
                         std::to_string(screen.x) + "x" + std::to_string(screen.y));
            const test::ScratchDir dir("layering");
            test::ChapterRun run(dir / "save");
            run.World().App().SetScreenSize(screen);
            ASSERT_EQ(test::LoadNow(run, framing.scene), "");
            run.Frames(2);
            const test::Region bar = test::RegionOf(run, run.Object("UI/InventoryBar"));
            for (const std::string& thing : framing.keptClear) {
                vg::SceneObject* object = thing == "hero" ? run.Hero() : run.Find(thing);
                ASSERT_NE(object, nullptr) << thing;
                const test::Region box = test::RegionOf(run, *object);
                EXPECT_FALSE(Overlap(bar, box))
                    << thing << " (" << box.x0 << "," << box.y0 << ")-(" << box.x1 << "," << box.y1
                    << ") lies under the bar, whose bottom is at " << bar.y1;
            }
        }
    }
}

// The shipped scenes whose interface carries a story caption bar, by index.
std::vector<int> ScenesWithACaptionBar() {
    std::ifstream list(std::string(VELDGRIM_DATA_DIR) + "/scenes.json");
    const nlohmann::json scenes = nlohmann::json::parse(list)["scenes"];
    std::vector<int> found;
    for (int index = 1; index < static_cast<int>(scenes.size()); ++index) {
        std::ifstream file(std::string(VELDGRIM_DATA_DIR) + "/" + scenes[index].get<std::string>());
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        if (text.find("\"Story Caption\"") != std::string::npos) found.push_back(index);
    }
    return found;
}

// Under the hero's feet at least this much ground shows, where the floor runs on below the screen.
constexpr float kFooting = 0.25f;

// The screen rows of the ground under `feet` that must show: a platform he stands on (a sprite
// whose top is at his feet) down to its lower edge when that edge is on screen; otherwise a
// footing's depth.
std::pair<float, float> GroundUnder(test::ChapterRun& run, glm::vec2 feet,
                                    const std::vector<vg::Bounds>& sprites, int screenHeight) {
    float bottom = feet.y - kFooting;
    for (const vg::Bounds& ground : sprites) {
        if (feet.x < ground.Min().x || feet.x > ground.Max().x ||
            std::abs(ground.Max().y - feet.y) > 0.3f || ground.Min().y >= feet.y)
            continue;
        const float edge = run.ScreenOf({feet.x, ground.Min().y}).y;
        if (edge < static_cast<float>(screenHeight)) bottom = std::min(bottom, ground.Min().y);
    }
    const float top = run.ScreenOf(feet).y;
    const float low = run.ScreenOf({feet.x, bottom}).y;
    return {std::min(top, low), std::max(top, low)};
}

// The caption bar lies over no ground the hero walks: under no point of any edge of the scene's
// graph, at any scroll (so the whole width of the screen counts), does that ground reach into
// the bar's height.
TEST(Layering, TheStoryCaptionBarHidesNoWalkableGroundAt16x9And2x1) {
    const std::vector<int> scenes = ScenesWithACaptionBar();
    ASSERT_GE(scenes.size(), 5u) << "the shipped scenes that tell their goal";
    for (int scene : scenes) {
        for (glm::ivec2 screen : {test::kWide, test::kWider}) {
            SCOPED_TRACE("scene " + std::to_string(scene) + " at " + std::to_string(screen.x) +
                         "x" + std::to_string(screen.y));
            const test::ScratchDir dir("layering-caption");
            test::ChapterRun run(dir / "save");
            run.World().App().SetScreenSize(screen);
            ASSERT_EQ(test::LoadNow(run, scene), "");
            run.Frames(2);
            vg::SceneObject* bar = run.Find("UI/Story Caption");
            ASSERT_NE(bar, nullptr);
            const test::Region band = test::RegionOf(run, *bar);
            std::vector<vg::Bounds> sprites;
            for (const vg::SpriteRenderer* sprite :
                 run.World().FindObjectsOfType<vg::SpriteRenderer>()) {
                bool hero = false;
                for (const vg::SceneObject* o = &sprite->Object(); o;
                     o = o->GetTransform().Parent())
                    hero |= o == run.Hero();
                if (!hero && sprite->Enabled()) sprites.push_back(sprite->GetBounds());
            }
            int edges = 0;
            for (const Edge* edge : run.World().FindObjectsOfType<Edge>(true)) {
                if (!edge->HasBothEnds()) continue;
                ++edges;
                const glm::vec2 a(edge->Point1->GetTransform().Position());
                const glm::vec2 b(edge->Point2->GetTransform().Position());
                for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
                    const auto [top, low] = GroundUnder(run, a + (b - a) * t, sprites, screen.y);
                    EXPECT_FALSE(low > band.y0 && top < band.y1)
                        << "the ground under " << edge->Object().Path() << " (" << top << "-" << low
                        << " on screen) reaches into the bar's height " << band.y0 << "-"
                        << band.y1;
                }
            }
            EXPECT_GT(edges, 0) << "the scene has ground to walk";
        }
    }
}

// A bar made to keep clear of the ground is low: each scene's first caption still fits inside it
// in every text language.
TEST(Layering, EachStoryCaptionFitsItsBarInEveryLanguage) {
    const test::ScratchDir dir("layering-caption-text");
    test::ChapterRun run(dir / "save");
    run.World().App().SetScreenSize(test::kWide);
    vg::Localization& localization = *run.World().Service<vg::Localization>();
    for (int scene : ScenesWithACaptionBar()) {
        ASSERT_EQ(test::LoadNow(run, scene), "");
        const vg::ScreenRectF bar = run.Get<vg::RectTransform>("UI/Story Caption").ScreenBounds();
        for (const char* language : {"English", "Polish", "German", "French", "Italian", "Spanish",
                                     "Portuguese", "Russian", "Chinese"}) {
            ASSERT_TRUE(localization.SetLanguage(language));
            run.Frames(2);
            const auto& label = run.Get<vg::Text>("UI/Story Caption/Label");
            const auto picture = label.Picture();
            ASSERT_TRUE(picture) << scene;
            EXPECT_LE(picture->Height(), bar.height)
                << "scene " << scene << " in " << language << ": \"" << label.Content << "\"";
            EXPECT_LE(picture->Width(), bar.width) << "scene " << scene << " in " << language;
        }
        ASSERT_TRUE(localization.SetLanguage("English"));
    }
}

// The buttons of the scene itself (the camera demo's) must not take taps through the pause.
TEST(Layering, ThePauseOverlayCoversEveryButtonOfTheScene) {
    const test::ScratchDir dir("layering-pause");
    test::ChapterRun run(dir / "save");
    ASSERT_EQ(test::LoadNow(run, 2), "");
    test::PressBack(run);
    ASSERT_TRUE(run.Object("UI/PausePanel").ActiveInHierarchy());
    vg::SceneObject& panel = run.Object("UI/PausePanel");
    int sceneButtons = 0;
    for (vg::Button* button : run.World().FindObjectsOfType<vg::Button>()) {
        vg::SceneObject& object = button->Object();
        bool inPanel = false;
        for (vg::SceneObject* o = &object; o; o = o->GetTransform().Parent())
            inPanel |= o == &panel;
        if (inPanel || !object.ActiveInHierarchy()) continue;
        ++sceneButtons;
        const glm::vec2 centre = run.WidgetCentre(object.Path());
        bool reached = false;
        for (vg::GraphicRaycaster* raycaster :
             run.World().FindObjectsOfType<vg::GraphicRaycaster>()) {
            if (!raycaster->Enabled()) continue;
            const auto hits = raycaster->Raycast(centre);
            for (vg::SceneObject* o = hits.empty() ? nullptr : hits.front().object.Get(); o;
                 o = o->GetTransform().Parent())
                reached |= o == &object;
        }
        EXPECT_FALSE(reached) << object.Path() << " takes taps through the pause";
    }
    EXPECT_GE(sceneButtons, 2) << "the camera demo's own buttons";
}

// The credits scroll a long text through their panel: none of it may show outside the panel.
TEST(Layering, TheCreditsStayInsideTheirPanel) {
    const test::ScratchDir dir("layering-credits");
    test::ChapterRun run(dir / "save");
    ASSERT_EQ(test::LoadNow(run, 0), "");
    run.Seconds(15);  // past the splash screens
    run.TapWidget("Credits");
    run.Seconds(6);  // the text well under way
    ASSERT_TRUE(run.Object("CreditsPanel").ActiveInHierarchy());
    auto& text = run.Get<vg::Text>("CreditsText");
    const vg::ScreenRectF scrolled = run.Get<vg::RectTransform>("CreditsText").ScreenBounds();
    const vg::ScreenRectF panel = run.Get<vg::RectTransform>("CreditsPanel").ScreenBounds();
    ASSERT_TRUE(scrolled.y < panel.y || scrolled.y + scrolled.height > panel.y + panel.height)
        << "the text is taller than its panel, so it has somewhere to spill";

    const auto with = run.Render(test::kWide);
    text.SetEnabled(false);
    const auto without = run.Render(test::kWide);
    text.SetEnabled(true);
    int inside = 0, outside = 0;
    for (int y = 0; y < with->Height(); ++y)
        for (int x = 0; x < with->Width(); ++x) {
            if (with->Pixel(x, y) == without->Pixel(x, y)) continue;
            const bool in = x >= panel.x && x < panel.x + panel.width && y >= panel.y &&
                            y < panel.y + panel.height;
            ++(in ? inside : outside);
        }
    EXPECT_GT(inside, 500) << "the credits show in the panel";
    EXPECT_EQ(outside, 0) << "pixels of the credits outside their panel";
}

}  // namespace
}  // namespace veldgrim
