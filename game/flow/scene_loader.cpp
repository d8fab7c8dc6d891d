#include "game/flow/scene_loader.hpp"

#include <string>

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"
#include "game/core/game_controller.hpp"
#include "game/flow/preloader_screen.hpp"

namespace veldgrim {

namespace {
// The point at which a background load with held-back activation waits.
constexpr float kReadyToActivate = 0.9f;
}  // namespace

void SceneLoader::LoadLevel(int sceneNumber) {
    vg::World* world = vg::World::Current();
    if (!world) return;
    // Done before the number is checked, so even a call that Begin turns down ends a pause.
    world->SetTimeScale(1);
    if (SceneLoader* loader = Instance()) loader->Begin(sceneNumber);
}

// An instance method, since the description below registers it for binding by name, where it goes
// by "LoadLevel".
void SceneLoader::LoadLevelByName(int sceneNumber) { LoadLevel(sceneNumber); }

void SceneLoader::Begin(int sceneNumber) {
    vg::SceneManager& scenes = GetWorld().Scenes();
    if (sceneNumber < 0 || sceneNumber >= scenes.SceneCount()) {
        vg::log::Error("SceneLoader: scene " + std::to_string(sceneNumber) +
                       " is not in the scene list (0.." + std::to_string(scenes.SceneCount() - 1) +
                       "); staying in the current scene");
        LoadFailed.Invoke(sceneNumber);
        return;
    }
    if (_Loading) {
        vg::log::Warning("SceneLoader: scene " + std::to_string(_SceneNumber) +
                         " is still loading; LoadLevel(" + std::to_string(sceneNumber) +
                         ") is ignored");
        return;
    }
    _Loading = true;
    _SceneNumber = sceneNumber;
    StartRoutine(Loading(sceneNumber));
}

vg::Routine SceneLoader::Loading(int sceneNumber) {
    int lastSceneBefore = 0;
    int lastVisitedBefore = 0;
    if (GameController* controller = GameController::Instance()) {
        GameState& state = controller->GetGameState();
        lastSceneBefore = state.GetLastScene();
        lastVisitedBefore = state.GetLastVisitedScene();
        state.SetLastScene(sceneNumber);
        // The menu is not a place to continue from: Continue leads back into the game.
        if (sceneNumber != 0) state.SetLastVisitedScene(sceneNumber);
    }
    PreloaderScreen* cover = PreloaderScreen::Instance();
    if (cover) {
        cover->SetProgress(0);
        cover->Show();
    } else {
        vg::log::Warning("SceneLoader: no loading screen; the scene changes uncovered");
    }
    vg::Ref<PreloaderScreen> screen(cover);
    while (screen && !screen->IsVisible)
        co_await vg::NextFrame{};

    if (GameController* controller = GameController::Instance()) {
        controller->SaveGame();
        controller->SaveToCloud();
    }
    // Nothing is collected here: the old scene's memory goes when the new one replaces it.

    std::shared_ptr<vg::AsyncSceneLoad> load = GetWorld().Scenes().LoadSceneAsync(sceneNumber);
    load->allowSceneActivation = false;
    while (!load->isDone) {
        if (load->progress >= kReadyToActivate) load->allowSceneActivation = true;
        if (screen) screen->SetProgress(load->progress);
        co_await vg::NextFrame{};
    }
    Finish(*load, lastSceneBefore, lastVisitedBefore);
}

void SceneLoader::Finish(const vg::AsyncSceneLoad& load, int lastSceneBefore,
                         int lastVisitedBefore) {
    if (load.failed) {
        // The running scene stays, and so does its progress: neither Continue nor the furthest
        // scene reached may point at the scene that failed. The saves and the upload made under
        // the cover are made again with the progress as it was.
        vg::log::Error("SceneLoader: scene " + std::to_string(load.index) +
                       " could not be loaded; staying in scene " +
                       std::to_string(GetWorld().Scenes().ActiveSceneIndex()));
        if (GameController* controller = GameController::Instance()) {
            UserProgress& progress = controller->GetGameState().GetUserProgress();
            progress.TakeBackLastScene(load.index, lastSceneBefore);
            if (progress.LastVisitedScene == load.index)
                progress.LastVisitedScene = lastVisitedBefore;
            controller->SaveToCloud();
        }
    }
    if (PreloaderScreen* cover = PreloaderScreen::Instance()) {
        cover->SetProgress(1);
        cover->Hide();
    }
    _Loading = false;
    _SceneNumber = -1;
    if (load.failed) LoadFailed.Invoke(load.index);
}

void SceneLoader::OnDisable() {
    // Its routine ends with the object; a later load must not be refused.
    _Loading = false;
    _SceneNumber = -1;
}

struct SceneLoaderDescription {
    static void Describe(vg::TypeBuilder<SceneLoader>& t) {
        t.Field("_Loading", &SceneLoader::_Loading);
        t.Field("_SceneNumber", &SceneLoader::_SceneNumber);
        t.Method("LoadLevel", &SceneLoader::LoadLevelByName);
    }
};

VG_COMPONENT(SceneLoader, vg::Component) { SceneLoaderDescription::Describe(t); }

}  // namespace veldgrim
