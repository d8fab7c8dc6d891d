#pragma once
// A headless world for the sound tests: the fixture data (three short clips, a voice table and
// text tables for English, Russian and the Chinese names), a store in memory and a started game
// controller, so scenes load into a running game.
#include <unistd.h>

#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/core/preferences.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/text/localization.hpp"
#include "game/core/game_controller.hpp"

namespace veldgrim::test {

inline constexpr float kFrame = 1.0f / 60.0f;

class AudioWorld {
  public:
    AudioWorld() : world_(Config()) {
        // Each world saves into a folder of its own, removed with it.
        saveDir_ =
            std::filesystem::temp_directory_path() /
            ("veldgrim-audio-" + std::to_string(::getpid()) + "-" + std::to_string(++count_));
        world_.SetService(std::make_shared<vg::Preferences>(saveDir_));
        auto localization = std::make_shared<vg::Localization>();
        localization->LoadTables(Dir() / "text");
        world_.SetService(localization);
        GameController::Instance();
        world_.Step(kFrame);  // the controller starts and settles the languages
    }

    static std::filesystem::path Dir() {
        return std::filesystem::path(VELDGRIM_TEST_DIR) / "fixtures" / "game_audio";
    }

    vg::World& World() { return world_; }
    GameState& State() { return GameController::Instance()->GetGameState(); }

    void Load(const std::string& file, int buildIndex = 1) {
        std::string error;
        ASSERT_TRUE(world_.Scenes().LoadSceneFile(Dir() / file, buildIndex, &error)) << error;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world_.Step(kFrame);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    vg::AudioSource& Source(const std::string& name) {
        vg::SceneObject* object = world_.Find(name);
        EXPECT_NE(object, nullptr) << name;
        vg::AudioSource* source = object ? object->GetComponent<vg::AudioSource>() : nullptr;
        if (!source) throw std::runtime_error("no audio source on " + name);
        return *source;
    }
    template <class T>
    T& Get(const std::string& name) {
        vg::SceneObject* object = world_.Find(name);
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (!component) throw std::runtime_error("no such component on " + name);
        return *component;
    }

    ~AudioWorld() {
        std::error_code ignored;
        std::filesystem::remove_all(saveDir_, ignored);
    }
    AudioWorld(const AudioWorld&) = delete;
    AudioWorld& operator=(const AudioWorld&) = delete;

  private:
    static vg::WorldConfig Config() {
        vg::WorldConfig config;
        config.dataDir = Dir();
        return config;
    }
    static inline int count_ = 0;
    std::filesystem::path saveDir_;
    vg::World world_;
};

}  // namespace veldgrim::test
