/*
 * Opens and closes the map screen in a simulated game and reads back sprite alphas, colliders and
 * the camera to see what a player would get. The scene tests build a fresh UiWorld, load a fixture
 * scene, set the scene reached, and then advance time in steps chosen to land before, during or
 * after a fade. The map is reached through MapSceneLogic::Instance(), so a scene has to be loaded
 * first. Unlocks follow from the scene reached, so progress must be set before ShowMap. Two
 * further tests cover items that show a map picture, and the last checks the region arithmetic
 * without a world.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/interaction/pickups/basic_pickup_item_script.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/ui/map_location.hpp"
#include "game/ui/map_scene_logic.hpp"
#include "game/ui/map_script.hpp"
#include "tests/game/ui/ui_scene.hpp"

namespace veldgrim {
namespace {

using test::TapWidget;
using test::UiWorld;

// The fixture map's locations, in list order.
const std::vector<int> kLocationIds = {2, 5, 9, 13, 14, 20};

// A game scene (index 2) with the fixture map, and `lastScene` as the scene reached.
MapSceneLogic& OpenGameWithMap(UiWorld& ui, int lastScene) {
    ui.StartGame();
    ui.Load("game.json", 2);
    ui.Frames(2);
    // A game scene records itself as reached when it loads, so the progress is replaced after the
    // load. Otherwise the fixture's index 2 would already be in the record when a test asks for
    // scene 1.
    ui.State().SetUserProgress(UserProgress{});
    ui.State().SetLastScene(lastScene);
    return *MapSceneLogic::Instance();
}

// Regions are named by their position from 0, while locations below are named by scene id, so
// callers pass kLocationIds[i] there and not i.
float LandAlpha(UiWorld& ui, int i) {
    return ui.Get<vg::SpriteRenderer>("Land" + std::to_string(i)).Color.a;
}
float LocationAlpha(UiWorld& ui, int id) {
    return ui.Get<vg::SpriteRenderer>("Location" + std::to_string(id)).Color.a;
}
bool LocationTakesTaps(UiWorld& ui, int id) {
    return ui.Get<vg::BoxCollider2D>("Location" + std::to_string(id)).Enabled();
}
// Goes through the map's own camera, since the taps need pixels and the location has only a world
// position.
glm::vec2 LocationOnScreen(UiWorld& ui, int id) {
    const glm::vec3 world = ui.Object("Location" + std::to_string(id)).GetTransform().Position();
    const glm::vec3 screen = MapSceneLogic::Instance()->Camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// Opened and left until every fade-in has ended (the last location starts after 3 + 0.75 s).
void OpenFully(UiWorld& ui, MapSceneLogic& map) {
    // The first second is the screen going black. The 4.5 s after it leave 0.75 s for the fade of
    // a location that starts at 3.75 s.
    map.ShowMap();
    ui.Seconds(1.0f + 4.5f);
}

TEST(MapUnlocksSceneTest, RegionsAndLocationsFollowTheSceneReached) {
    struct Case {
        int lastScene;
        int regions;
        int locations;  // the first n of the list
    };
    // The region count is RegionOf(lastScene) + 1 and the location count is the number of ids not
    // above lastScene. Scene 13 lies in region 1, giving 2 regions, and 2, 5, 9 and 13 give 4
    // locations. Scene 1 still shows region 0 but no location, as the lowest id is 2.
    for (const Case c : {Case{13, 2, 4}, Case{30, 5, 6}, Case{1, 1, 0}, Case{14, 3, 5}}) {
        UiWorld ui;
        MapSceneLogic& map = OpenGameWithMap(ui, c.lastScene);
        OpenFully(ui, map);
        EXPECT_EQ(map.LastUnlockedSceneIndex, c.lastScene);
        for (int i = 0; i < 5; ++i)
            EXPECT_FLOAT_EQ(LandAlpha(ui, i), i < c.regions ? 1.0f : 0.0f)
                << "scene " << c.lastScene << ", region " << i;
        for (int i = 0; i < static_cast<int>(kLocationIds.size()); ++i) {
            const bool offered = i < c.locations;
            EXPECT_FLOAT_EQ(LocationAlpha(ui, kLocationIds[i]), offered ? 1.0f : 0.0f)
                << "scene " << c.lastScene << ", location " << kLocationIds[i];
            // A hidden location must refuse taps as well, or an invisible sprite could still load
            // its scene.
            EXPECT_EQ(LocationTakesTaps(ui, kLocationIds[i]), offered);
        }
    }
}

TEST(MapUnlocksSceneTest, TheFirstLocationAboveTheSceneReachedEndsTheList) {
    UiWorld ui;
    MapSceneLogic& map = OpenGameWithMap(ui, 13);
    // With 13 reached, 2 is shown and 14 ends the walk, so 9, 13 and 5 stay hidden although they
    // are not above 13. The list therefore has to be kept in ascending order. The swap comes
    // before the map opens, when the list is read.
    std::swap(map.LocationList[1], map.LocationList[4]);  // 2, 14, 9, 13, 5, 20
    OpenFully(ui, map);
    EXPECT_FLOAT_EQ(LocationAlpha(ui, 2), 1.0f);
    for (int hidden : {14, 9, 13, 5})
        EXPECT_FLOAT_EQ(LocationAlpha(ui, hidden), 0.0f) << hidden;
}

TEST(MapUnlocksSceneTest, RegionsFadeInOneAfterAnotherAndLocationsAfterThem) {
    UiWorld ui;
    MapSceneLogic& map = OpenGameWithMap(ui, 30);
    map.ShowMap();
    // Half a second after the black screen region 0 is done, region 1 has begun, and region 3 and
    // the locations are still waiting.
    ui.Seconds(1.0f + 0.5f);
    EXPECT_FLOAT_EQ(LandAlpha(ui, 0), 1.0f);
    EXPECT_GT(LandAlpha(ui, 1), 0.0f);
    EXPECT_FLOAT_EQ(LandAlpha(ui, 3), 0.0f);
    EXPECT_FLOAT_EQ(LocationAlpha(ui, 2), 0.0f);
    // Now 3.1 s after the black screen, just past the 3 s at which the first location starts, so
    // its fade is under way but unfinished.
    ui.Seconds(2.6f);
    EXPECT_GT(LocationAlpha(ui, 2), 0.0f);
    EXPECT_FALSE(LocationTakesTaps(ui, 2)) << "only once its fade has ended";
}

TEST(MapLocationsSceneTest, ADoubleTapLoadsTheSceneOnce) {
    UiWorld ui;
    MapSceneLogic& map = OpenGameWithMap(ui, 13);
    OpenFully(ui, map);
    // Capturing starts after the map is open, so that only messages caused by the taps count.
    vg::log::Capture log;
    ui.Tap(LocationOnScreen(ui, 9));
    // Location 5 is unlocked too and would load a different scene, so ending in scene 9 shows that
    // the first tap won.
    ui.Tap(LocationOnScreen(ui, 5));
    ui.Seconds(1.5f);
    EXPECT_EQ(ui.World().Scenes().ActiveSceneIndex(), 9);
    EXPECT_FALSE(log.Contains("is still loading")) << "the second tap asked for nothing";
}

TEST(MapClosingSceneTest, TheCloseButtonWaitsThreeSecondsButTheBackKeyCloses) {
    UiWorld ui;
    MapSceneLogic& map = OpenGameWithMap(ui, 13);
    map.ShowMap();
    ui.Seconds(1.1f);
    ASSERT_TRUE(ui.Active("CloseButton"));
    // Counted from the end of the black second, this tap comes at about 2.1 s and the next at
    // about 3.1 s, one on each side of the three-second wait.
    ui.Seconds(2.0f);
    TapWidget(ui, "CloseButton");
    EXPECT_TRUE(map.IsVisible()) << "not yet clickable";
    ui.Seconds(1.0f);
    TapWidget(ui, "CloseButton");
    EXPECT_FALSE(map.IsVisible());
    EXPECT_FALSE(ui.Active("CloseButton"));

    // Opens the same map a second time, which also shows that closing leaves it usable. The key is
    // pressed about 0.2 s after the black screen, long before the button would react.
    map.ShowMap();
    ui.Seconds(1.2f);
    ui.Key("Escape");
    EXPECT_FALSE(map.IsVisible());
}

TEST(MapClosingSceneTest, ClosingWhileTheRegionsFadeInStopsThemAndFadesEverythingOut) {
    UiWorld ui;
    MapSceneLogic& map = OpenGameWithMap(ui, 30);
    map.ShowMap();
    ui.Seconds(1.0f + 0.9f);  // region 0 in, region 1 on its way, locations not started
    // Region 2 is the one to watch: a fade-in left running would lift its alpha above this value
    // during the next 0.2 s.
    const float partly = LandAlpha(ui, 2);
    EXPECT_GT(LandAlpha(ui, 0), 0.9f);
    map.HideMap(false);
    ui.Seconds(0.2f);
    EXPECT_LE(LandAlpha(ui, 2), partly + 1e-4f) << "its fade-in stopped at once";
    ui.Seconds(0.6f);
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(LandAlpha(ui, i), 0.0f) << i;
    // Brings the total to 5.7 s after opening, past the 4.75 s at which the last location would
    // have started, so a leftover delayed fade would show up here.
    ui.Seconds(3.0f);
    for (int id : kLocationIds) {
        EXPECT_FLOAT_EQ(LocationAlpha(ui, id), 0.0f) << id;
        EXPECT_FALSE(LocationTakesTaps(ui, id)) << id;
    }
    EXPECT_FALSE(map.Camera->Enabled());
}

TEST(MapClosingSceneTest, ClosedWhileTheScreenGoesBlackTheMapNeverComesUp) {
    UiWorld ui;
    MapSceneLogic& map = OpenGameWithMap(ui, 30);
    map.ShowMap();
    // Halfway through the black second, before the camera and the close button come on. The 2 s
    // that follow run past the moment they would have appeared.
    ui.Seconds(0.5f);
    map.HideMap(false);
    ui.Seconds(2.0f);
    EXPECT_FALSE(map.Camera->Enabled());
    EXPECT_FALSE(ui.Active("CloseButton"));
    EXPECT_FLOAT_EQ(ui.Get<vg::RawImage>("BlackScreen").Color.a, 0.0f);
    EXPECT_FLOAT_EQ(LandAlpha(ui, 0), 0.0f);
}

TEST(MapMarksSceneTest, EachCollectedIdShowsItsMarkAndNothingElse) {
    struct Case {
        std::vector<int> collected;
        std::vector<bool> shown;
    };
    // The order of collection does not matter, as {2, 0} shows, and an id without a mark is passed
    // over without disturbing the others.
    const Case cases[] = {{{}, {false, false, false}},
                          {{2, 0}, {true, false, true}},
                          {{1, 7}, {false, true, false}}};  // 7 has no mark
    for (const Case& c : cases) {
        UiWorld ui;
        MapSceneLogic& map = OpenGameWithMap(ui, 13);
        for (int id : c.collected)
            ui.State().GetCollectables().push_back(Collectable{id});
        map.ShowMap();
        // Read with no frame in between, so ShowMap must have set the marks by the time it
        // returns.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(ui.Get<vg::SpriteRenderer>("Mark" + std::to_string(i)).Enabled(), c.shown[i])
                << "mark " << i;
    }
}

TEST(MapParchmentSceneTest, AUseShowsItAndTheNextPressAnywhereHidesIt) {
    UiWorld ui;
    ui.Load("parchment.json");
    ui.Frame();
    auto& sprite = ui.Get<vg::SpriteRenderer>("Parchment");
    auto& item = ui.Get<MapScript>("Map Item");
    EXPECT_FALSE(sprite.Enabled());
    item.Use();
    ui.Frame();
    EXPECT_TRUE(sprite.Enabled());
    EXPECT_TRUE(item._IsActivated);
    ui.Press({100, 100});
    EXPECT_FALSE(sprite.Enabled());
    EXPECT_FALSE(item._IsActivated);
    // Without the release the second press would not count as a new one.
    ui.Release({100, 100});
    ui.Press({100, 100});
    EXPECT_FALSE(sprite.Enabled()) << "a press with the parchment hidden opens nothing";
}

// The picture needs two things at once: the pickup used and the rolled map selected. Holding the
// item is not enough, and deselecting it hides the picture again.
TEST(MapPictureSceneTest, OnceTheMapIsTakenItShowsWhileTheRolledMapIsSelected) {
    UiWorld ui("en", VELDGRIM_DATA_DIR);
    ui.StartGame();
    std::string error;
    ASSERT_TRUE(ui.World().Scenes().LoadSceneFile(
        std::filesystem::path(VELDGRIM_TEST_DIR) / "fixtures/ui/map_checker.json", 3, &error))
        << error;
    ui.Frame();
    auto& picture = ui.Get<vg::Image>("Map Picture");
    auto& pickup = ui.Get<BasicPickupItemScript>("Map Pickup");
    Inventory& inventory = *Inventory::Get();
    inventory.AddItem("MapRolled");
    ui.Frames(2);
    EXPECT_FALSE(picture.Enabled()) << "not taken yet";

    pickup.WasUsed = true;
    ui.Frame();
    EXPECT_FALSE(picture.Enabled()) << "taken but not selected";
    const auto icons = ui.World().FindObjectsOfType<InventoryInput>();  // the one item's icon
    // With exactly one icon, front() is surely the rolled map's.
    ASSERT_EQ(icons.size(), 1u);
    InventoryInput* icon = icons.front();
    icon->SelectItem();
    ui.Frame();
    ASSERT_TRUE(inventory.HasItem("MapRolled"));
    EXPECT_TRUE(picture.Enabled());
    icon->UnSelectItem();
    ui.Frame();
    EXPECT_FALSE(picture.Enabled());
}

TEST(MapRegions, OfSceneIndices) {
    // Both ends of each range are listed: 0 to 5, then three ranges of eight (6 to 13, 14 to 21,
    // 22 to 29), then everything from 30. Scene 45 checks that the last region has no upper end.
    const std::pair<int, int> cases[] = {{0, 0},  {5, 0},  {6, 1},  {13, 1}, {14, 2},
                                         {21, 2}, {22, 3}, {29, 3}, {30, 4}, {45, 4}};
    for (const auto& [scene, region] : cases)
        EXPECT_EQ(MapSceneLogic::RegionOf(scene), region) << scene;
}

}  // namespace
}  // namespace veldgrim
