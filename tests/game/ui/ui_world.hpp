#pragma once
// A headless world for the interface tests: the fixture data of tests/fixtures/ui/data (scene
// list, small scenes, the map template, a short credits document, English and Polish tables), a
// store in a scratch folder and a started game controller, so scenes load into a running game.
// Pointer input is fed in screen pixels (y down), one frame per press or release.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/preferences.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/text/localization.hpp"
#include "game/core/game_controller.hpp"

namespace veldgrim::test {

inline constexpr float kUiFrame = 1.0f / 60.0f;

class UiWorld {
  public:
    // `dataDir`: the fixture data, or the shipped data (VELDGRIM_DATA_DIR) for content tests.
    explicit UiWorld(const std::string& language = "en", std::filesystem::path dataDir = Dir())
        : dataDir_(std::move(dataDir)), world_(Config(dataDir_)) {
        saveDir_ = std::filesystem::temp_directory_path() /
                   ("veldgrim-ui-" + std::to_string(::getpid()) + "-" + std::to_string(++count_));
        prefs_ = std::make_shared<vg::Preferences>(saveDir_);
        world_.SetService(prefs_);
        localization_ = std::make_shared<vg::Localization>();
        localization_->LoadTables(dataDir_ / "text");
        localization_->SetLanguage(language);
        world_.SetService(localization_);
        world_.App().SetScreenSize({1280, 720});
        EXPECT_TRUE(world_.Scenes().LoadSceneList(dataDir_ / "scenes.json"));
    }
    ~UiWorld() {
        std::error_code ignored;
        std::filesystem::remove_all(saveDir_, ignored);
    }
    UiWorld(const UiWorld&) = delete;
    UiWorld& operator=(const UiWorld&) = delete;

    static std::filesystem::path Dir() {
        return std::filesystem::path(VELDGRIM_TEST_DIR) / "fixtures" / "ui" / "data";
    }

    vg::World& World() { return world_; }
    vg::Preferences& Prefs() { return *prefs_; }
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
        std::string error;
        ASSERT_TRUE(world_.Scenes().LoadSceneFile(dataDir_ / "scenes" / file, buildIndex, &error))
            << error;
    }
    void Frame(float dt = kUiFrame) { world_.Step(dt); }
    void Frames(int count, float dt = kUiFrame) {
        for (int i = 0; i < count; ++i)
            world_.Step(dt);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kUiFrame + 0.5f)); }
    void Key(const std::string& name) {
        world_.GetInput().KeyDown(name);
        Frame();
        world_.GetInput().KeyUp(name);
        Frame();
    }
    void Press(glm::vec2 at) {
        world_.GetInput().PointerDown(at);
        Frame();
    }
    void Release(glm::vec2 at) {
        world_.GetInput().PointerUp(at);
        Frame();
    }
    void Tap(glm::vec2 at) {
        Press(at);
        Release(at);
    }

    vg::SceneObject& Object(const std::string& path) {
        vg::SceneObject* object = Find(path);
        if (!object) throw std::runtime_error("no object " + path);
        return *object;
    }
    // Also inactive objects, by name.
    vg::SceneObject* Find(const std::string& name) {
        if (vg::SceneObject* active = world_.Find(name)) return active;
        for (vg::SceneObject* object : world_.AllObjects())
            if (object->Name() == name) return object;
        return nullptr;
    }
    template <class T>
    T& Get(const std::string& path) {
        T* component = Object(path).GetComponent<T>();
        if (!component) throw std::runtime_error("no such component on " + path);
        return *component;
    }
    bool Active(const std::string& name) {
        vg::SceneObject* object = Find(name);
        return object && object->ActiveInHierarchy();
    }

  private:
    static vg::WorldConfig Config(const std::filesystem::path& dataDir) {
        vg::WorldConfig config;
        config.dataDir = dataDir;
        return config;
    }
    static inline int count_ = 0;
    std::filesystem::path dataDir_;
    std::filesystem::path saveDir_;
    std::shared_ptr<vg::Preferences> prefs_;
    std::shared_ptr<vg::Localization> localization_;
    vg::World world_;
};

}  // namespace veldgrim::test
