#pragma once
// A headless world for the interface tests: the fixture data of tests/fixtures/ui/data (scene
// list, small scenes, the map template, a short credits document, English and Polish tables), a
// store in a scratch folder and a started game controller, so scenes load into a running game.
// Pointer input is fed in screen pixels (y down), one frame per press or release.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/preferences.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/text/localization.hpp"
#include "game/core/game_controller.hpp"
#include "tests/support/scene_world.hpp"

namespace veldgrim::test {

inline constexpr float kUiFrame = 1.0f / 60.0f;

class UiWorld : public SceneWorld {
  public:
    // `dataDir`: the fixture data, or the shipped data (VELDGRIM_DATA_DIR) for content tests.
    explicit UiWorld(const std::string& language = "en", std::filesystem::path dataDir = Dir())
        : SceneWorld(SceneWorldOptions().Data(std::move(dataDir)).Tag("ui")) {
        localization_ = std::make_shared<vg::Localization>();
        localization_->LoadTables(Options().dataDir / "text");
        localization_->SetLanguage(language);
        World().SetService(localization_);
        EXPECT_TRUE(World().Scenes().LoadSceneList(Options().dataDir / "scenes.json"));
    }

    static std::filesystem::path Dir() { return FixturePath("ui", "data"); }

    vg::Localization& Localization() { return *localization_; }
    GameController& Controller() { return *GameController::Instance(); }
    GameState& State() { return Controller().GetGameState(); }

    // Starts the game controller (as the first scene of a run does) and runs its first frame.
    void StartGame() {
        GameController::Instance();
        Frame();
    }
    // Loads scenes/<file> of the fixture data under `buildIndex`.
    void Load(const std::string& file, int buildIndex = 1) {
        SceneWorld::Load(Options().dataDir / "scenes" / file, buildIndex);
    }
    void Key(const std::string& name) {
        World().GetInput().KeyDown(name);
        Frame();
        World().GetInput().KeyUp(name);
        Frame();
    }
    void Tap(glm::vec2 at) { TapScreen(at); }

    // Also inactive objects, by name.
    vg::SceneObject* Find(const std::string& name) override {
        return FindAlsoInactive(name, /*templates=*/true);
    }
    bool Active(const std::string& name) {
        vg::SceneObject* object = Find(name);
        return object && object->ActiveInHierarchy();
    }

  private:
    std::shared_ptr<vg::Localization> localization_;
};

}  // namespace veldgrim::test
