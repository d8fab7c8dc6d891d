// The map tells where the player is and what is left: every location named in the current
// language, "you are here" under the scene in play, and each location's herbs found out of all.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/resources.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_controller.hpp"
#include "game/ui/map_labels.hpp"
#include "game/ui/map_location.hpp"
#include "game/ui/map_scene_logic.hpp"
#include "tests/playthrough/chapter_checks.hpp"
#include "tests/playthrough/chapter_run.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim {
namespace {

constexpr int kCrates = 4;

// The map opened from the pause of the crate room, with the story reached up to the escape and
// the herbs of the walking demo (0, 1) and of the crate room (5) found.
void OpenTheMap(test::ChapterRun& run) {
    ASSERT_EQ(test::LoadNow(run, kCrates), "");
    GameState& state = GameController::Instance()->GetGameState();
    state.SetLastScene(21);
    state.SetCollectables({{0}, {1}, {5}});
    test::PressBack(run);
    run.TapWidget("Pause Map");
    run.Seconds(7);  // the black fade, the regions, then every location
    ASSERT_TRUE(MapSceneLogic::Instance() && MapSceneLogic::Instance()->IsVisible());
}

std::string Shown(vg::SceneObject& label, const char* part) {
    vg::SceneObject* child = label.GetTransform().Find(part);
    if (!child || !child->ActiveInHierarchy()) return "";
    const auto* text = child->GetComponent<vg::Text>();
    return text && text->Color.a > 0.5f ? text->Content : "";
}

TEST(MapLabels, EveryLocationIsNamedTheSceneInPlayMarkedAndItsHerbsCounted) {
    const test::ScratchDir dir("map-labels");
    test::ChapterRun run(dir / "save");
    ASSERT_NO_FATAL_FAILURE(OpenTheMap(run));
    const MapLabels& labels = *MapSceneLogic::Instance()->GetComponent<MapLabels>();
    const MapSceneLogic& map = *MapSceneLogic::Instance();
    ASSERT_EQ(labels.Labels().size(), map.LocationList.size());

    struct Expected {
        int id;
        std::string name, herbs, here;
    };
    const std::vector<Expected> table = {
        {1, "The clearing", "2 / 2", ""},     {2, "The long meadow", "0 / 2", ""},
        {3, "The tower", "0 / 1", ""},        {4, "The crate room", "1 / 1", "You are here"},
        {5, "The river", "0 / 1", ""},        {7, "The spiders' cave", "", ""},
        {21, "The shaft, last part", "", ""},
    };
    for (const Expected& row : table) {
        SCOPED_TRACE("location " + std::to_string(row.id));
        vg::SceneObject* label = labels.LabelOf(row.id);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(Shown(*label, "Name"), row.name);
        EXPECT_EQ(Shown(*label, "Herbs"), row.herbs);
        EXPECT_EQ(Shown(*label, "Here"), row.here);
    }
    vg::SceneObject* ahead = labels.LabelOf(22);
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(Shown(*ahead, "Name"), "") << "a location not reached stays hidden with its name";

    ASSERT_TRUE(run.World().Service<vg::Localization>()->SetLanguage("German"));
    run.Frames(2);
    EXPECT_EQ(Shown(*labels.LabelOf(5), "Name"), "Der Fluss");
    EXPECT_EQ(Shown(*labels.LabelOf(4), "Here"), "Du bist hier");
    ASSERT_TRUE(run.World().Service<vg::Localization>()->SetLanguage("English"));
    run.Frames(2);
    test::ExpectRecognisable(run, "map_labels", {"Label 4"});
}

bool Overlap(const vg::ScreenRectF& a, const vg::ScreenRectF& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Each caption sits beside its own marker, clear of the other captions and markers, and the close
// button sits on the parchment.
TEST(MapLabels, CaptionsSitBesideTheirMarkersApartAndTheCloseButtonInsideTheFrame) {
    for (glm::ivec2 screen : {test::kWide, test::kWider, glm::ivec2(1024, 768)}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        const test::ScratchDir dir("map-layout");
        test::ChapterRun run(dir / "save");
        run.World().App().SetScreenSize(screen);
        ASSERT_NO_FATAL_FAILURE(OpenTheMap(run));
        const MapLabels& labels = *MapSceneLogic::Instance()->GetComponent<MapLabels>();
        const vg::Camera& camera = *MapSceneLogic::Instance()->Camera;
        auto onScreen = [&](const vg::Bounds& b) {
            const glm::vec3 p = camera.WorldToScreenPoint(b.Min());
            const glm::vec3 q = camera.WorldToScreenPoint(b.Max());
            return vg::ScreenRectF{std::min(p.x, q.x), std::min(p.y, q.y), std::abs(q.x - p.x),
                                   std::abs(q.y - p.y)};
        };
        struct Placed {
            int id;
            vg::ScreenRectF caption, marker;
        };
        std::vector<Placed> shown;
        for (const MapLabels::Label& label : labels.Labels()) {
            if (Shown(*label.widget, "Name").empty()) continue;
            const vg::ScreenRectF caption =
                label.widget->GetComponent<vg::RectTransform>()->ScreenBounds();
            const vg::ScreenRectF marker =
                onScreen(label.location->GetComponent<vg::SpriteRenderer>()->GetBounds());
            EXPECT_NEAR(caption.x, marker.x + marker.width, 20.0f) << label.location->Id;
            EXPECT_NEAR(caption.y + caption.height / 2, marker.y + marker.height / 2, 1.0f)
                << label.location->Id;
            shown.push_back({label.location->Id, caption, marker});
        }
        EXPECT_GE(shown.size(), 15u) << "the locations up to the escape";
        for (const Placed& a : shown) {
            for (const Placed& b : shown) {
                if (a.id == b.id) continue;
                EXPECT_FALSE(Overlap(a.caption, b.caption))
                    << "the captions of " << a.id << " and " << b.id;
                EXPECT_FALSE(Overlap(a.caption, b.marker))
                    << "the caption of " << a.id << " covers the marker of " << b.id;
            }
        }

        run.Seconds(3);  // the close button fades in
        const vg::Bounds parchment = run.Get<vg::SpriteRenderer>("Parchment").GetBounds();
        const glm::vec3 a = camera.WorldToScreenPoint(parchment.Min());
        const glm::vec3 b = camera.WorldToScreenPoint(parchment.Max());
        const vg::ScreenRectF close = run.Get<vg::RectTransform>("Map Close Button").ScreenBounds();
        EXPECT_GE(close.x, std::min(a.x, b.x));
        EXPECT_LE(close.x + close.width, std::max(a.x, b.x));
        EXPECT_GE(close.y, std::min(a.y, b.y));
        EXPECT_LE(close.y + close.height, std::max(a.y, b.y));
        const std::string shot = "map_" + std::to_string(screen.x) + "x" + std::to_string(screen.y);
        EXPECT_TRUE(run.Render(screen)->SavePng(test::ShotsDir() / (shot + ".png")));
    }
}

// Each real scene of the chapter has its place on the map.
TEST(MapLabels, EverySceneOfTheChapterHasALocation) {
    std::ifstream in(std::string(VELDGRIM_DATA_DIR) + "/scenes.json");
    const nlohmann::json scenes = nlohmann::json::parse(in)["scenes"];
    const test::ScratchDir dir("map-locations");
    test::ChapterRun run(dir / "save");
    vg::SceneObject* original = run.World().GetResources().LoadTemplate("Prefabs/MapScreen");
    ASSERT_NE(original, nullptr);
    std::set<int> ids;
    for (const auto& location : original->GetComponent<MapSceneLogic>()->LocationList)
        if (location) ids.insert(location->Id);
    for (int index = 1; index < static_cast<int>(scenes.size()); ++index) {
        const std::string file = scenes[index];
        if (file == "scenes/placeholder.json") continue;
        EXPECT_TRUE(ids.count(index)) << file << " (scene " << index << ") has no map location";
    }
}

}  // namespace
}  // namespace veldgrim
