#pragma once
// A headless world for the sound tests: the fixture data (three short clips, a voice table and
// text tables for English, Russian and the Chinese names), a store in memory and a started game
// controller, so scenes load into a running game.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/preferences.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/text/localization.hpp"
#include "game/core/game_controller.hpp"
#include "tests/support/scene_world.hpp"

namespace veldgrim::test {

inline constexpr float kFrame = 1.0f / 60.0f;

class AudioWorld : public SceneWorld {
  public:
    AudioWorld()
        : SceneWorld(SceneWorldOptions()
                         .Data(Dir())
                         .Fixtures("game_audio")
                         .Tag("audio")
                         .Screen(std::nullopt)) {
        auto localization = std::make_shared<vg::Localization>();
        localization->LoadTables(Dir() / "text");
        World().SetService(localization);
        GameController::Instance();
        Frame();  // the controller starts and settles the languages
    }

    static std::filesystem::path Dir() { return FixturePath("game_audio"); }

    GameState& State() { return GameController::Instance()->GetGameState(); }

    void Load(const std::string& file, int buildIndex = 1) { SceneWorld::Load(file, buildIndex); }

    vg::AudioSource& Source(const std::string& name) {
        EXPECT_NE(World().Find(name), nullptr) << name;
        return Get<vg::AudioSource>(name);
    }
};

}  // namespace veldgrim::test
