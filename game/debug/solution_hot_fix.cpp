/*
 * Moves the game on when a solved puzzle is not followed by a scene change. The first update that
 * finds the puzzle solved adds a scene listener and starts a routine, which waits, sets the finish
 * flag, waits again and then loads the next scene itself. A scene change noticed after either wait
 * ends the routine.
 */
#include "game/debug/solution_hot_fix.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"
#include "game/flow/finish_script.hpp"
#include "game/flow/preloader_screen.hpp"
#include "game/flow/scene_loader.hpp"
#include "game/puzzles/hanoi_mini_scene.hpp"

namespace veldgrim {

void SolutionHotFix::Update() {
    const HanoiMiniScene* puzzle = _HanoiMiniScene.Get();
    // _ForceCheck works as a latch: without it every later update would add another listener and
    // routine.
    if (!puzzle || !puzzle->IsSolved || _ForceCheck) return;
    vg::log::Info("Force check triggered!");
    _ForceCheck = true;
    // The lambda captures this, so the listener has to be removed before the component is gone.
    _Listener = GetWorld().Scenes().activeSceneChanged.Add(
        [this](vg::Scene*, vg::Scene&) { _SceneLoading = true; });
    _Listening = true;
    StartRoutine(Check());
}

bool SolutionHotFix::SceneIsChanging() const {
    const PreloaderScreen* screen = PreloaderScreen::Instance();
    return _SceneLoading || (screen && screen->IsVisible);
}

vg::Routine SolutionHotFix::Check() {
    co_await vg::WaitSeconds{kWaitSeconds};
    if (SceneIsChanging()) co_return;
    vg::log::Info("Force check completed! Switching scene!");
    if (FinishScript* finish = _FinishScript.Get()) finish->Finished = true;
    co_await vg::WaitSeconds{kWaitSeconds};
    // The finish flag may have started a change during the second wait; loading now would then
    // skip a scene.
    if (SceneIsChanging()) co_return;
    vg::log::Info("Force check still running! Error, switching manually!");
    SceneLoader::LoadLevel(GetWorld().Scenes().ActiveSceneIndex() + 1);
}

void SolutionHotFix::StopListening() {
    // The flag guards against removing a listener that was never added or is already removed.
    if (_Listening) GetWorld().Scenes().activeSceneChanged.Remove(_Listener);
    _Listening = false;
}

void SolutionHotFix::OnDisable() { StopListening(); }

VG_COMPONENT(SolutionHotFix, vg::Component) {
    using S = SolutionHotFix;
    t.Field("_HanoiMiniScene", &S::_HanoiMiniScene);
    t.Field("_FinishScript", &S::_FinishScript);
    t.Field("_ForceCheck", &S::_ForceCheck);
    t.Field("_SceneLoading", &S::_SceneLoading);
}

}  // namespace veldgrim
