#pragma once
// One run of the game with the desktop game services, as the program sets it up: a save
// directory with its preferences store, the shipped text tables, the real game data (the game
// controller's template with its spinner, the services' configuration) and a small menu scene
// with an achievements button and a hero. Frames are run on the headless clock.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/preferences.hpp"
#include "engine/core/world.hpp"
#include "engine/text/localization.hpp"
#include "game/core/game_controller.hpp"
#include "game/services/game_services.hpp"
#include "tests/support/scene_world.hpp"

namespace veldgrim::test {

class ServicesWorld : public SceneWorld {
  public:
    struct Setup {
        std::filesystem::path saveDir;
        std::filesystem::path cloudDir;  // empty: cloud/ in the save directory
        std::optional<std::string> playerId = "g1";
        double latency = 0;
        std::set<ServiceOperation> failures;
        bool development = false;
        std::string language = "English";
        bool withServices = true;
        // A scene of tests/fixtures/services: "menu" (its interface makes the game controller,
        // which signs in at the first frame) or "plain" (nothing but a camera: no controller).
        std::string scene = "menu";
    };

    // The usual setup in a scratch directory: the device's save directory "device" (with its
    // cloud/ below it) and the profile "g1".
    static Setup In(const ScratchDir& dir);

    explicit ServicesWorld(const Setup& setup);

    GameServices& Services() { return *World().Service<GameServices>(); }
    GameController& Controller() { return *GameController::Instance(); }
    MobileController& Mobile() { return Controller().Mobile(); }
    const GameState& State() { return Controller().GetGameState(); }
    vg::HeadlessPlatform& Platform();
    const std::filesystem::path& CloudDir() const { return cloudDir_; }

    // Runs frames until `done` holds; false when `limit` frames were not enough.
    bool FramesUntil(const std::function<bool()>& done, int limit = 100, float dt = 0.1f);
    // Answers the oldest open system dialog.
    void Answer(vg::AlertAnswer answer);

  private:
    std::shared_ptr<vg::Localization> localization_;
    std::filesystem::path cloudDir_;
};

// The progress text stored on a device for `player`; empty when none.
std::string StoredProgressText(const vg::Preferences& store, const std::string& player);

// A snapshot another device committed for `player`.
void SeedSnapshot(const std::filesystem::path& cloudDir, const std::string& player,
                  const std::string& contents, long long playedTimeMillis);

}  // namespace veldgrim::test
