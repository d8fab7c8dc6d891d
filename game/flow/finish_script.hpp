#pragma once
// The end of every game scene. Once something marks it finished (the hero uses the exit, a puzzle,
// an animation event, a cutscene running out) it hides the in-game interface, takes the controls
// away, lets the music fade and, TimeToFadeOut seconds later, loads the next scene through the
// scene loader, or in the last scene shows the ending. It also restarts the level when the hero
// dies before any checkpoint.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"
#include "game/walking/walking_links.hpp"

namespace vg {
class Animator;
}  // namespace vg

namespace veldgrim {

class SceneLoader;
class ShowMeEnding;

class FinishScript : public UsableItem, public LevelRestart {
  public:
    vg::Ref<vg::SceneObject> GoToFinish;  // carries a PlayerGoToFinish
    bool Finished = false;
    float TimeToFadeOut = 0.5f;
    float Timer = 0;
    bool ClickToFinish = true;
    // Authored flags that no finish logic reads.
    bool Dies = false;
    bool AchievementOnFinish = false;
    std::string AchievementId;
    bool Achieveable = true;
    bool Achieved = false;
    int SceneToLoad = 0;   // 0: the scene after this one
    bool Captain = false;  // the exit needs "Gold" handed over first
    bool ForceGoToFinish = false;
    bool EndingScene = false;  // the last scene: show an ending instead of loading
    bool GoodEnd = false;
    vg::Ref<veldgrim::ShowMeEnding> ShowMeEnding;
    float TheEndTimer = 0;
    vg::Ref<vg::Animator> UIAnim;
    bool IsReadyToLoadNextScene = false;
    bool SkipMusicFadeOut = false;

    void Use() override;
    // Bound to animation events.
    void FinishEvent() { Finished = true; }
    // Reloads the active scene at once, without the loading screen and without saving.
    void RestartLevel() override;

    bool InputDisabled() const { return _InputDisabled; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  protected:
    // The hero's usage component applies the named object at the animation's key frame.
    void SetHeroItemToUse(const std::string& objectName) const;
    void UseGoToFinish();

  private:
    friend struct FinishScriptDescription;
    void OnFirstFinishedFrame();
    void CountDown();
    void LoadNextScene();
    // Listens to the loader for a failure of the load this finish starts, until the scene goes.
    void WatchLoad();
    void StopWatchingLoad();
    // The next scene could not be loaded: the scene goes on, with its controls, interface and
    // music back, and the finish can be reached again.
    void OnLoadFailed();

    bool _InputDisabled = false;
    bool _IsFinishedTriggered = false;
    vg::Ref<SceneLoader> _WatchedLoader;
    int _LoadFailedHandler = 0;
};

// The captain's exit that is available only once the hero holds "Gold".
class FinishScript1 : public FinishScript {
  public:
    bool IsActive() const override;
    void Use() override;
};

// A use reaction that does only what every reaction does.
class Fnish : public UsableItem {};

// Hides the scene's in-game interface through whatever implements it.
void EnableInGameElements(vg::World& world, bool enabled);

}  // namespace veldgrim
