#pragma once
// The game as the program sets it up before its first frame, headless (1280x720 unless told), on
// a fresh save directory; optionally with a scene of the shipped list loaded and stepped once.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "bench/game_data_dir.hpp"
#include "engine/core/log.hpp"
#include "engine/core/preferences.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/text/localization.hpp"

namespace veldgrim::bench {

constexpr float kFrame = 1.0f / 60.0f;

struct Launch {
    std::filesystem::path saveDir = std::filesystem::temp_directory_path() /
                                    ("veldgrim-chapter-bench-" + std::to_string(::getpid()));
    std::filesystem::path data = GameDataDir();
    std::unique_ptr<vg::World> world;
    bool ok = false;

    // `scene` < 0: the list only, nothing loaded.
    explicit Launch(int scene, glm::ivec2 screen = {1280, 720}) {
        vg::log::SetMinimumLevel(vg::log::Level::Error);
        auto prefs = std::make_shared<vg::Preferences>(saveDir);
        prefs->Load();
        vg::WorldConfig config;
        config.dataDir = data;
        config.deterministicLoads = true;
        world = std::make_unique<vg::World>(config);
        world->SetService(prefs);
        world->App().SetHeadless(true);
        world->App().SetScreenSize(screen);
        auto localization = std::make_shared<vg::Localization>();
        localization->LoadTables(data / "text");
        localization->SetLanguage("English");
        world->SetService(localization);
        ok = world->Scenes().LoadSceneList(data / "scenes.json");
        if (scene < 0) return;
        ok = ok && world->Scenes().LoadSceneNow(scene);
        world->Step(kFrame);
    }
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;
    ~Launch() {
        world->NotifyQuit();
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(saveDir, ec);
    }
};

}  // namespace veldgrim::bench
