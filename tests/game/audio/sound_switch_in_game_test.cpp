// The sound switch of the pause settings reaches every effect of the scene, not only the objects
// tagged "Sound": the hero's footsteps, the ambience and the interface's clicks follow it too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"
#include "tests/game/ui/ui_scene.hpp"

namespace veldgrim {
namespace {

using test::TapWidget;
using test::UiWorld;

struct Effect {
    std::string name;
    const vg::AudioSource* source;
};

std::vector<Effect> UntaggedEffects(UiWorld& ui) {
    return {{"footsteps", ui.Object("Player").GetComponentInChildren<vg::AudioSource>()},
            {"ambience", ui.Object("Ambience").GetComponent<vg::AudioSource>()},
            {"clicks", ui.Object("UI").GetComponent<vg::AudioSource>()}};
}

void ExpectLevel(UiWorld& ui, float level, const std::string& when) {
    for (const Effect& effect : UntaggedEffects(ui)) {
        ASSERT_NE(effect.source, nullptr) << effect.name;
        EXPECT_FLOAT_EQ(effect.source->Volume, level) << effect.name << " " << when;
    }
}

// Both ways round: switched off in the menu and on in the game, and the other way.
TEST(SoundSwitchInGame, TheFootstepsAmbienceAndClicksFollowTheSwitch) {
    for (const bool onAtStart : {false, true}) {
        SCOPED_TRACE(onAtStart ? "sound on at the start" : "sound off at the start");
        UiWorld ui("en", VELDGRIM_DATA_DIR);
        ui.StartGame();
        ui.State().SetSoundFXOn(onAtStart);
        ui.State().SetSoundVolume(0.6f);
        ASSERT_TRUE(ui.World().Scenes().LoadSceneNow(1));
        ui.Seconds(3);  // past the scene's fade-in
        ExpectLevel(ui, onAtStart ? 0.6f : 0.0f, "as the scene starts");

        ui.Key("Escape");
        TapWidget(ui, "Pause Settings");
        ASSERT_TRUE(ui.Active("SettingsPanel"));
        TapWidget(ui, "Sound Switch");
        EXPECT_EQ(ui.State().GetSoundFXOn(), !onAtStart);
        ExpectLevel(ui, onAtStart ? 0.0f : 0.6f, "after the switch");
        TapWidget(ui, "Sound Switch");
        ExpectLevel(ui, onAtStart ? 0.6f : 0.0f, "after switching back");
    }
}

}  // namespace
}  // namespace veldgrim
