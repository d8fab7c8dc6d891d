#pragma once
// A run of the game on the flow fixtures (tests/fixtures/flow): its own scene list, the loader's
// and the game controller's templates, a preferences store in a fresh save directory. Scenes are
// started by index, as the program starts them, and run headless frame by frame.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/preferences.hpp"
#include "engine/core/world.hpp"
#include "game/core/game_controller.hpp"

namespace veldgrim::test {

inline constexpr float kFrame = 1.0f / 60.0f;

class FlowWorld {
  public:
    // `dataDir` empty: the flow fixtures. `windowLoads`: background loads finish when their
    // worker does, as in the window, not on the next frame.
    explicit FlowWorld(std::filesystem::path dataDir = {}, bool windowLoads = false);
    ~FlowWorld();
    FlowWorld(const FlowWorld&) = delete;
    FlowWorld& operator=(const FlowWorld&) = delete;

    vg::World& World() { return *world_; }
    vg::Preferences& Prefs() { return *prefs_; }
    GameController& Controller() { return *GameController::Instance(); }

    // Loads scene `index` of the list at once, after one frame has run.
    void Start(int index);
    void Frames(int count, float dt = kFrame);
    // Steps until `done` holds or `limit` frames ran; the number of frames stepped.
    template <class Done>
    int FramesUntil(Done done, int limit = 600) {
        int n = 0;
        while (!done() && n < limit) {
            world_->Step(kFrame);
            ++n;
        }
        return n;
    }
    int ActiveIndex() const;
    template <class T>
    T& Get(const std::string& path) {
        vg::SceneObject* o = world_->Find(path);
        T* c = o ? o->GetComponent<T>() : nullptr;
        if (!c) throw std::runtime_error("no component on " + path);
        return *c;
    }

  private:
    std::filesystem::path saveDir_;
    std::shared_ptr<vg::Preferences> prefs_;
    std::unique_ptr<vg::World> world_;
};

std::filesystem::path FlowFixtures();
// The LastVisitedScene of the progress stored under the empty player id in a progress-table text;
// -1 when there is none.
int StoredLastVisitedScene(const std::string& progressTable);

}  // namespace veldgrim::test
