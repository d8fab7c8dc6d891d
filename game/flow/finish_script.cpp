/*
 * Carries a scene from the moment it is marked finished to the next scene or the ending picture.
 * Use, or whatever else sets Finished, only raises the flag; Update then does the one-time work,
 * counts Timer up and acts once when it passes TimeToFadeOut. Two latches, _IsFinishedTriggered
 * and IsReadyToLoadNextScene, keep those steps from repeating. If the loader reports a failure,
 * OnLoadFailed undoes the steps so that the scene can be finished again.
 */
#include "game/flow/finish_script.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/audio/music_controller.hpp"
#include "game/flow/ending_screens.hpp"
#include "game/flow/flow_links.hpp"
#include "game/flow/player_go_to_finish.hpp"
#include "game/flow/scene_loader.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/interaction/clickable_texts.hpp"
#include "game/inventory/inventory.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

namespace {
// The mover of the scene object "Player" (not of whichever hero the usage rule asks for).
PathMover* PlayerObjectMover(vg::World& world) {
    vg::SceneObject* player = world.Find("Player");
    return player ? player->GetComponent<PathMover>() : nullptr;
}
}  // namespace

// Without a FinishInterface in the scene this does nothing, so callers need no check of their own.
void EnableInGameElements(vg::World& world, bool enabled) {
    if (auto* ui = world.FindObjectOfType<FinishInterface>())
        ui->EnableElementsWhileFinishScript(enabled);
}

void FinishScript::SetHeroItemToUse(const std::string& objectName) const {
    if (ChlopekUseItemWithAnimation* usage = HeroUsage())
        usage->ItemToUse.Reset(SceneObjectNamed(objectName));
}

void FinishScript::UseGoToFinish() {
    if (!GoToFinish) return;
    if (auto* walk = GoToFinish->GetComponent<PlayerGoToFinish>()) walk->Use();
}

void FinishScript::Use() {
    UsableItem::Use();
    if (Captain) {
        Inventory* inventory = Inventory::Get();
        // No inventory is treated like no gold: the hero reacts, the refusal is explained, and the
        // return leaves Finished untouched so the exit can be tried again.
        if (!inventory || !inventory->InInventory("Gold")) {
            FireHeroTrigger("WhatToDo");
            if (auto* clickable = GetComponent<ClickableItem>()) ExplainRefusal(*clickable);
            return;
        }
        FireHeroTrigger("GiveMed");
        SetHeroItemToUse("Ship1");
        // The gold is taken only on the accepted path, after the check above, so a refused attempt
        // costs nothing.
        inventory->RemoveItem("Gold");
    }
    if (ClickToFinish) {
        Finished = true;
        UseGoToFinish();
    }
}

void FinishScript::RestartLevel() {
    vg::World& world = GetWorld();
    EnableInGameElements(world, false);
    vg::SceneManager& scenes = world.Scenes();
    const int current = scenes.ActiveSceneIndex();
    // A negative index means the active scene has no place in the list, so there is nothing to
    // pass to LoadScene.
    if (current < 0) {
        vg::log::Error(Object().Path() +
                       ": the active scene is not in the scene list and cannot be restarted");
        return;
    }
    scenes.LoadScene(current);
}

// Reopens both latches, so a finish that is enabled again repeats its first-frame work and may
// load again.
void FinishScript::OnEnable() {
    _IsFinishedTriggered = false;
    IsReadyToLoadNextScene = false;
}

void FinishScript::OnDisable() { StopWatchingLoad(); }

void FinishScript::WatchLoad() {
    SceneLoader* loader = SceneLoader::Instance();
    // One subscription at a time: a second one would overwrite _LoadFailedHandler, and the first
    // could no longer be removed.
    if (!loader || _WatchedLoader) return;
    // The handler holds a Ref and tests it before use instead of keeping a bare this pointer.
    vg::Ref<FinishScript> self(this);
    _LoadFailedHandler = loader->LoadFailed.Add([self](int) {
        if (self) self->OnLoadFailed();
    });
    _WatchedLoader.Reset(loader);
}

// Can be called when nothing is watched, as OnDisable does for a finish that never started a load.
void FinishScript::StopWatchingLoad() {
    if (SceneLoader* loader = _WatchedLoader.Get()) loader->LoadFailed.Remove(_LoadFailedHandler);
    _WatchedLoader.Reset();
    _LoadFailedHandler = 0;
}

void FinishScript::OnLoadFailed() {
    StopWatchingLoad();
    // A failure matters only after this finish has reached its load step; otherwise there is
    // nothing to undo.
    if (!IsReadyToLoadNextScene) return;
    Finished = false;
    // Back to zero so the next finish waits the full TimeToFadeOut again instead of loading on its
    // first frame.
    Timer = 0;
    IsReadyToLoadNextScene = false;
    _IsFinishedTriggered = false;
    EnableInGameElements(GetWorld(), true);
    // Controls are handed back only if this finish recorded taking them.
    if (_InputDisabled) {
        if (PathMover* mover = PlayerObjectMover(GetWorld())) mover->DisableInput = false;
        _InputDisabled = false;
    }
    if (!SkipMusicFadeOut)
        if (MusicController* music = MusicController::Instance()) music->FadeIn();
}

void FinishScript::Update() {
    if (!Finished) return;
    if (!_IsFinishedTriggered) OnFirstFinishedFrame();
    // Runs on every finished frame, even after the countdown has ended, so the walk is requested
    // again and again.
    if (ForceGoToFinish) UseGoToFinish();
    CountDown();
    // The comparison is strict: with TimeToFadeOut 0.5 and frames of 0.2 seconds, Timer goes 0.2,
    // 0.4, 0.6 and the third frame acts. The latch is set first, so later frames do not load or
    // show again.
    if (Timer > TimeToFadeOut && !IsReadyToLoadNextScene) {
        IsReadyToLoadNextScene = true;
        if (!EndingScene)
            LoadNextScene();
        else if (veldgrim::ShowMeEnding* ending = ShowMeEnding.Get())
            ending->Show(GoodEnd);
        else
            vg::log::Error(Object().Path() + ": the last scene's finish has no ending to show");
    }
}

void FinishScript::OnFirstFinishedFrame() {
    _IsFinishedTriggered = true;
    EnableInGameElements(GetWorld(), false);
    if (!_InputDisabled) {
        if (PathMover* mover = PlayerObjectMover(GetWorld())) mover->DisableInput = true;
        _InputDisabled = true;
    }
}

void FinishScript::CountDown() {
    // Timer stops at its first value past TimeToFadeOut, so a TheEndTimer greater than that value
    // is never reached.
    if (Timer > TimeToFadeOut) return;
    Timer += GetWorld().GetTime().deltaTime;
    // The music fades during the last second: from Timer 2 when TimeToFadeOut is 3, and from the
    // first frame when it is 1 or less.
    if (!SkipMusicFadeOut && !EndingScene && Timer >= TimeToFadeOut - 1) {
        if (MusicController* music = MusicController::Instance()) music->FadeOut();
    }
    if (EndingScene && Timer >= TheEndTimer) {
        if (vg::Animator* ui = UIAnim.Get()) ui->SetTrigger("TheEnd");
        // Lets ShowMeEnding::Update start fading the ambient sound. The qualifier is needed
        // because the member ShowMeEnding hides the class name here.
        if (veldgrim::ShowMeEnding* ending = ShowMeEnding.Get()) ending->Ending = true;
    }
}

void FinishScript::LoadNextScene() {
    // With SceneToLoad 0 in scene 3 this gives 4. Zero is taken as "the next one", so scene 0
    // cannot be chosen through this field.
    const int next = SceneToLoad != 0 ? SceneToLoad : GetWorld().Scenes().ActiveSceneIndex() + 1;
    // Subscribed before the load is requested, so that a failure reported during the call itself
    // is heard too.
    WatchLoad();
    SceneLoader::LoadLevel(next);
}

bool FinishScript1::IsActive() const {
    const Inventory* inventory = Inventory::Get();
    return FinishScript::IsActive() && inventory && inventory->InInventory("Gold");
}

void FinishScript1::Use() {
    FinishScript::Use();
    vg::World& world = GetWorld();
    SetHeroItemToUse("Ship1");
    FireHeroTrigger("GiveMed");
    if (auto* area = GetComponent<vg::Collider2D>()) area->SetEnabled(false);
    // Takes the controls at once instead of waiting for the next Update, where
    // OnFirstFinishedFrame does it and records it.
    if (PathMover* mover = PlayerObjectMover(world)) mover->DisableInput = true;
}

struct FinishScriptDescription {
    static void Describe(vg::TypeBuilder<FinishScript>& t) {
        using F = FinishScript;
        t.Field("GoToFinish", &F::GoToFinish);
        t.Field("Finished", &F::Finished);
        t.Field("TimeToFadeOut", &F::TimeToFadeOut);
        t.Field("Timer", &F::Timer);
        t.Field("ClickToFinish", &F::ClickToFinish);
        t.Field("Dies", &F::Dies);
        t.Field("AchievementOnFinish", &F::AchievementOnFinish);
        t.Field("AchievementId", &F::AchievementId);
        t.Field("Achieveable", &F::Achieveable);
        t.Field("Achieved", &F::Achieved);
        t.Field("SceneToLoad", &F::SceneToLoad);
        t.Field("Captain", &F::Captain);
        t.Field("ForceGoToFinish", &F::ForceGoToFinish);
        t.Field("EndingScene", &F::EndingScene);
        t.Field("GoodEnd", &F::GoodEnd);
        t.Field("ShowMeEnding", &F::ShowMeEnding);
        t.Field("TheEndTimer", &F::TheEndTimer);
        t.Field("UIAnim", &F::UIAnim);
        t.Field("IsReadyToLoadNextScene", &F::IsReadyToLoadNextScene);
        t.Field("SkipMusicFadeOut", &F::SkipMusicFadeOut);
        t.Field("_InputDisabled", &F::_InputDisabled);
        t.Field("_IsFinishedTriggered", &F::_IsFinishedTriggered);
        t.Method("Use", &F::Use);
        t.Method("FinishEvent", &F::FinishEvent);
        t.Method("RestartLevel", &F::RestartLevel);
    }
};

VG_COMPONENT(FinishScript, UsableItem) { FinishScriptDescription::Describe(t); }
// Adds no fields or methods of its own and names FinishScript as its base.
VG_COMPONENT(FinishScript1, FinishScript) {}
VG_COMPONENT(Fnish, UsableItem) {}

}  // namespace veldgrim
