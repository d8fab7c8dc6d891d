/*
 * Plays through the shipped menu, map and first scene as a new player would, then checks two
 * pieces of shipped data directly. The long walk uses one world from start to end: language,
 * volume and scene carry over, and a step works only if the one before it left the side panel
 * open. The waits stand for splash screens, fades and scene loading. The two shorter tests load no
 * scene and read the credits and the map template straight from the resources.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/resources.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/credits_document.hpp"
#include "game/ui/map_location.hpp"
#include "game/ui/map_scene_logic.hpp"
#include "tests/game/ui/ui_scene.hpp"

namespace veldgrim {
namespace {

using test::CentreOf;
using test::TapWidget;
using test::UiWorld;

std::string LabelOf(UiWorld& ui, const std::string& button) {
    // Returns on the first pass, so it gives the first text found under the button, or an empty
    // string when there is none.
    for (vg::Text* text : ui.Object(button).GetComponentsInChildren<vg::Text>())
        return text->Content;
    return {};
}

// A newcomer's first visit, on the shipped data: the menu, a volume, the text language, the
// credits, the map, a new game, the pause and back to the menu.
TEST(ShippedInterfaceSceneTest, ANewcomerWalksThroughTheMenuIntoAGameAndBack) {
    UiWorld ui("en", VELDGRIM_DATA_DIR);
    ASSERT_TRUE(ui.World().Scenes().LoadSceneNow(0));
    ui.Seconds(15);  // past the splash screens
    // Nothing has been saved in this world, so there is no game to continue.
    EXPECT_FALSE(ui.Active("Continue"));
    EXPECT_TRUE(ui.Active("New Game On Start"));
    EXPECT_EQ(LabelOf(ui, "Settings"), "Settings");

    TapWidget(ui, "Settings");
    ASSERT_TRUE(ui.Active("SettingsPanel"));
    const vg::ScreenRectF track = ui.Get<vg::RectTransform>("Sound Volume").ScreenBounds();
    // A quarter of the way along the slider's track, at half its height, should set the volume to
    // 0.25.
    const glm::vec2 quarter{track.x + track.width * 0.25f, track.y + track.height / 2};
    ui.Tap(quarter);
    EXPECT_NEAR(ui.State().GetSoundVolume(), 0.25f, 0.02f);
    // The setting must reach the stored preferences at once, not just memory. The text stops at
    // 0.2 because the tap may land anywhere from 0.23 to 0.27.
    EXPECT_NE(ui.Prefs().GetString("gameSettingsData").find("\"SoundVolume\":0.2"),
              std::string::npos);
    TapWidget(ui, "Settings Back");
    EXPECT_TRUE(ui.Active("SidePanel"));

    TapWidget(ui, "Language");
    TapWidget(ui, "Polish");
    ui.Frame();
    EXPECT_EQ(ui.Localization().CurrentLanguage(), "Polish");
    EXPECT_EQ(ui.State().GetTextLanguage(), TextLanguage::LanguageType::Polish);
    // The label changes while the menu stays open, with no scene loaded again.
    EXPECT_EQ(LabelOf(ui, "Settings"), "Ustawienia");
    TapWidget(ui, "Language Back");
    EXPECT_FALSE(ui.Active("LanguagePanel"));

    TapWidget(ui, "Credits");
    ui.Seconds(1.1f);
    ASSERT_TRUE(ui.Active("CreditsPanel"));
    EXPECT_NE(ui.Get<vg::Text>("CreditsText").Content.find("Box2D"), std::string::npos);
    ui.Key("Escape");
    ui.Seconds(2.2f);
    EXPECT_TRUE(ui.Active("SidePanel"));

    TapWidget(ui, "Map");
    ui.Seconds(1.2f);
    ASSERT_NE(MapSceneLogic::Instance(), nullptr);
    EXPECT_TRUE(MapSceneLogic::Instance()->Camera->Enabled());
    ui.Key("Escape");
    ui.Seconds(2.2f);
    EXPECT_TRUE(ui.Active("SidePanel"));

    TapWidget(ui, "New Game On Start");
    ui.Seconds(3);
    ASSERT_EQ(ui.World().Scenes().ActiveSceneIndex(), 1);
    EXPECT_TRUE(ui.Active("ExitButton")) << "the scene carries the in-game interface";
    ui.Key("Escape");
    EXPECT_TRUE(ui.Active("PausePanel"));
    // The pause holds time at zero, and leaving for the menu has to work from that state.
    EXPECT_FLOAT_EQ(ui.World().GetTime().timeScale, 0.0f);
    TapWidget(ui, "To Menu");
    ui.Seconds(3);
    EXPECT_EQ(ui.World().Scenes().ActiveSceneIndex(), 0);
    EXPECT_TRUE(ui.Active("SidePanel"));
    EXPECT_TRUE(ui.Active("Map"));
}

TEST(ShippedInterfaceSceneTest, TheCreditsDocumentReadsAndNamesEveryLibrary) {
    UiWorld ui("en", VELDGRIM_DATA_DIR);
    const CreditsDocument document =
        ReadCreditsDocument(ui.World().GetResources().ReadJson("credits.json"));
    // Searches the finished text, so a library that is in the JSON but dropped while building is
    // noticed too.
    const std::string text = BuildCreditsText(document, {});
    for (const char* library :
         {"SDL2", "Box2D", "GLM", "spdlog", "CLI11", "nlohmann-json", "Dear ImGui", "GoogleTest",
          "Google Benchmark", "espeak-ng", "DejaVu"})
        EXPECT_NE(text.find(library), std::string::npos) << library;
}

TEST(ShippedInterfaceSceneTest, TheMapHasFiveRegionsAndLocationsInAscendingOrder) {
    UiWorld ui("en", VELDGRIM_DATA_DIR);
    // The template itself is inspected without making a copy in a scene, so these are the lists as
    // they were authored.
    vg::SceneObject* original = ui.World().GetResources().LoadTemplate("Prefabs/MapScreen");
    ASSERT_NE(original, nullptr);
    const MapSceneLogic* map = original->GetComponent<MapSceneLogic>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->LandList.size(), 5u);
    std::vector<int> ids;
    // An empty entry becomes -1, which breaks the ascending order or, in first place, fails the
    // check for 1.
    for (const auto& location : map->LocationList)
        ids.push_back(location ? location->Id : -1);
    // The order matters because the map stops at the first location above the scene reached, and a
    // misplaced one would hide those behind it.
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_EQ(ids.at(0), 1) << "the walking demo";
    EXPECT_EQ(ids.at(1), 2) << "the camera demo";
}

}  // namespace
}  // namespace veldgrim
