#pragma once
// The one way to change scene: LoadLevel records the target in the progress, covers the screen
// with the loading screen, saves while it is covered, loads the scene in the background, lets it
// become active once its data is in, and uncovers the screen. The loader (made from the template
// "Prefabs/SceneLoader", which also holds the loading screen) lives for the whole run, so its
// routine goes on after the scene it was started in is gone. A load that fails leaves the running
// scene and its progress as they were.
#include <memory>

#include "engine/core/event.hpp"
#include "game/core/singletons/singletons.hpp"

namespace vg {
struct AsyncSceneLoad;
}  // namespace vg

namespace veldgrim {

class SceneLoader : public PersistentSingleton<SceneLoader> {
  public:
    // Starts loading scene `sceneNumber` (0 the main menu, 1 the first scene of a new game). A
    // game paused by a menu runs again at once. One load runs at a time: a call during a load is
    // ignored with a warning, since two loads would save and activate out of order.
    static void LoadLevel(int sceneNumber);

    // The same, for widget bindings and animation events.
    void LoadLevelByName(int sceneNumber);

    // Raised with the scene's index when a load has failed: the running scene stays, and whoever
    // took its controls away for the load gives them back.
    vg::Event<int> LoadFailed;

    bool IsLoading() const { return _Loading; }
    // The scene of the running load; -1 when none runs.
    int LoadingScene() const { return _Loading ? _SceneNumber : -1; }

    void OnDisable() override;

  private:
    friend struct SceneLoaderDescription;
    void Begin(int sceneNumber);
    vg::Routine Loading(int sceneNumber);
    // The two scenes of the progress as they were before the load recorded its target.
    void Finish(const vg::AsyncSceneLoad& load, int lastSceneBefore, int lastVisitedBefore);

    bool _Loading = false;
    int _SceneNumber = -1;
};

}  // namespace veldgrim
