#pragma once
// A run of the game on the flow fixtures (tests/fixtures/flow): its own scene list, the loader's
// and the game controller's templates, a preferences store in a fresh save directory. Scenes are
// started by index, as the program starts them, and run headless frame by frame.
#include <filesystem>
#include <optional>
#include <string>

#include "game/core/game_controller.hpp"
#include "game/core/user_progress.hpp"
#include "tests/support/scene_world.hpp"

namespace veldgrim::test {

inline constexpr float kFrame = 1.0f / 60.0f;

class FlowWorld : public SceneWorld {
  public:
    // `dataDir` empty: the flow fixtures. `windowLoads`: background loads finish when their
    // worker does, as in the window, not on the next frame.
    explicit FlowWorld(std::filesystem::path dataDir = {}, bool windowLoads = false);

    GameController& Controller() { return *GameController::Instance(); }
    // The translation service with the shipped tables, in English.
    void UseShippedTexts();

    // Loads scene `index` of the list at once, after one frame has run.
    void Start(int index);
    int ActiveIndex();

  private:
    static SceneWorldOptions OptionsFor(std::filesystem::path dataDir, bool windowLoads);
};

std::filesystem::path FlowFixtures();
// The progress stored under the empty player id in a progress-table text; none when there is none.
std::optional<UserProgress> StoredUnclaimedProgress(const std::string& progressTable);
// Its LastVisitedScene; -1 when there is none.
int StoredLastVisitedScene(const std::string& progressTable);

}  // namespace veldgrim::test
