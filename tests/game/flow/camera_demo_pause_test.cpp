// The camera demo carries the in-game interface of every other scene: the back key pauses it and
// the pause leads back to the menu.
#include <gtest/gtest.h>

#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"
#include "tests/game/ui/ui_scene.hpp"

namespace veldgrim {
namespace {

using test::TapWidget;
using test::UiWorld;

TEST(CameraDemoPause, TheBackKeyPausesAndThePauseLeadsToTheMenu) {
    UiWorld ui("en", VELDGRIM_DATA_DIR);
    ui.StartGame();
    ASSERT_TRUE(ui.World().Scenes().LoadSceneNow(2));
    ui.Seconds(1);
    ASSERT_TRUE(ui.Active("UI/Leave For The Next Scene"));
    ASSERT_TRUE(ui.Active("UI/Open The East Gate"));

    ui.Key("Escape");
    ASSERT_TRUE(ui.Active("PausePanel"));
    EXPECT_FLOAT_EQ(ui.World().GetTime().timeScale, 0.0f);
    TapWidget(ui, "Resume");
    EXPECT_FLOAT_EQ(ui.World().GetTime().timeScale, 1.0f);

    TapWidget(ui, "ExitButton");
    ASSERT_TRUE(ui.Active("PausePanel"));
    TapWidget(ui, "To Menu");
    ui.Seconds(3);
    EXPECT_EQ(ui.World().Scenes().ActiveSceneIndex(), 0);
}

}  // namespace
}  // namespace veldgrim
