// The map tells where the player is and what is left: every location named in the current
// language, "you are here" under the scene in play, and each location's herbs found out of all.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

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

// The map opened from the pause of the crate room, with the story reached up to `reached` (by
// default the escape) and the herbs of the walking demo (0, 1) and of the crate room (5) found.
void OpenTheMap(test::ChapterRun& run, int reached = 21) {
    ASSERT_EQ(test::LoadNow(run, kCrates), "");
    GameState& state = GameController::Instance()->GetGameState();
    state.SetLastScene(reached);
    state.SetCollectables({{0}, {1}, {5}});
    test::PressBack(run);
    run.TapWidget("Pause Map");
    run.Seconds(11);  // the black fade, the regions, then every location reached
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
        {1, "The clearing", "2 / 2", ""}, {2, "The long meadow", "0 / 2", ""},
        {3, "The tower", "0 / 1", ""},    {4, "The crate room", "1 / 1", "You are here"},
        {5, "The river", "0 / 1", ""},    {7, "The spiders' cave", "", ""},
        {11, "The cow pasture", "", ""},  {19, "The shaft", "", ""},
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

// With the whole chapter reached, each caption sits beside its own marker on the parchment, clear
// of the other captions and markers and of the close button, which sits on the parchment too.
TEST(MapLabels, CaptionsSitBesideTheirMarkersApartAndTheCloseButtonInsideTheFrame) {
    for (glm::ivec2 screen : {test::kWide, test::kWider, glm::ivec2(1024, 768)}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        const test::ScratchDir dir("map-layout");
        test::ChapterRun run(dir / "save");
        run.World().App().SetScreenSize(screen);
        ASSERT_NO_FATAL_FAILURE(OpenTheMap(run, 39));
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
        EXPECT_EQ(shown.size(), labels.Labels().size()) << "every location of the chapter";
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
        const vg::ScreenRectF sheet{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                                    std::abs(b.y - a.y)};
        for (const Placed& p : shown) {
            EXPECT_FALSE(Overlap(p.caption, close)) << "the close button covers " << p.id;
            EXPECT_TRUE(
                p.caption.x >= sheet.x && p.caption.x + p.caption.width <= sheet.x + sheet.width &&
                p.caption.y >= sheet.y && p.caption.y + p.caption.height <= sheet.y + sheet.height)
                << "the caption of " << p.id << " leaves the parchment";
        }
        const std::string shot = "map_" + std::to_string(screen.x) + "x" + std::to_string(screen.y);
        EXPECT_TRUE(run.Render(screen)->SavePng(test::ShotsDir() / (shot + ".png")));
    }
}

// Every scene a player can reach has its place on the map, in the list's order and named in
// every text language; the escape's later copies, which a retry reaches, share the shaft's place
// (travel there starts the escape from its beginning).
TEST(MapLabels, EverySceneOfTheChapterHasALocation) {
    constexpr int kLastScene = 39;
    const std::set<int> sharedWithTheShaft = {20, 21};
    const test::ScratchDir dir("map-locations");
    test::ChapterRun run(dir / "save");
    vg::SceneObject* original = run.World().GetResources().LoadTemplate("Prefabs/MapScreen");
    ASSERT_NE(original, nullptr);
    std::vector<int> ids;
    for (const auto& location : original->GetComponent<MapSceneLogic>()->LocationList)
        if (location) ids.push_back(location->Id);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end())) << "the map unlocks in list order";
    for (int index = 1; index <= kLastScene; ++index) {
        const bool placed = std::count(ids.begin(), ids.end(), index) == 1;
        EXPECT_EQ(placed, !sharedWithTheShaft.count(index)) << "scene " << index;
    }
    vg::Localization& localization = *run.World().Service<vg::Localization>();
    for (const char* language : {"English", "Polish", "German", "French", "Italian", "Spanish",
                                 "Portuguese", "Russian", "Chinese"}) {
        ASSERT_TRUE(localization.SetLanguage(language));
        for (int id : ids) {
            const std::string key = MapLabels::kNamePrefix + std::to_string(id);
            EXPECT_NE(localization.Translate(key), key) << language << " has no name for " << id;
        }
    }
}

// The screen point of a location's marker on the open map.
glm::vec2 MarkerOnScreen(int id) {
    const MapSceneLogic& map = *MapSceneLogic::Instance();
    for (const auto& location : map.LocationList)
        if (location && location->Id == id) {
            const glm::vec3 at =
                map.Camera->WorldToScreenPoint(location->GetTransform().Position());
            return {at.x, at.y};
        }
    ADD_FAILURE() << "no location " << id;
    return {};
}

// A tap on a marker travels to its scene, whether built or still the marked placeholder, which
// then leads on by its button.
TEST(MapLabels, ATapOnALocationTravelsThereAndAPlaceholderLeadsOn) {
    const test::ScratchDir dir("map-travel");
    test::ChapterRun run(dir / "save");
    for (int id : {11, 19, 38}) {
        SCOPED_TRACE("location " + std::to_string(id));
        ASSERT_EQ(test::LoadNow(run, kCrates), "");
        GameController::Instance()->GetGameState().SetLastScene(39);
        test::PressBack(run);
        run.TapWidget("Pause Map");
        run.Seconds(11);  // every location of the chapter has faded in
        run.Tap(MarkerOnScreen(id));
        ASSERT_TRUE(run.WaitForSceneAfter(kCrates));
        EXPECT_EQ(run.ActiveIndex(), id);
        if (!run.Find("Placeholder Canvas/Next Scene Button")) continue;
        run.TapWidget("Placeholder Canvas/Next Scene Button");
        ASSERT_TRUE(run.WaitForSceneAfter(id));
        EXPECT_EQ(run.ActiveIndex(), id + 1);
    }
}

// In a later copy of the escape, the shaft's place is where the player is.
TEST(MapLabels, TheEscapesLaterCopiesAreHereAtTheShaft) {
    const test::ScratchDir dir("map-here");
    test::ChapterRun run(dir / "save");
    ASSERT_EQ(test::LoadNow(run, 20), "");
    GameController::Instance()->GetGameState().SetLastScene(20);
    MapSceneLogic::Instance()->ShowMap();
    run.Seconds(8);
    const MapLabels& labels = *MapSceneLogic::Instance()->GetComponent<MapLabels>();
    EXPECT_EQ(Shown(*labels.LabelOf(19), "Here"), "You are here");
    EXPECT_EQ(Shown(*labels.LabelOf(18), "Here"), "");
}

}  // namespace
}  // namespace veldgrim
