/*
 * Fades a scene's sounds in when it loads and out on request, from one instance that outlives
 * scenes. FadeIn gathers the sources into Musics and the voice players into Speeches and silences
 * them; Update then moves the volumes by FadeTempo per second until the step functions report that
 * they have arrived. FadeOut reuses the list from the last FadeIn, so sources created since then
 * are not faded.
 */
#include "game/audio/music_controller.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"
#include "game/audio/audio_levels.hpp"
#include "game/audio/fade_in_after_special_music.hpp"
#include "game/audio/first_instance.hpp"
#include "game/audio/speech_language_player.hpp"

namespace veldgrim {

MusicController* MusicController::Instance() { return FirstInstance<MusicController>::Get(); }

void MusicController::Awake() {
    if (!FirstInstance<MusicController>::Claim(*this)) {
        // Keeps Start from launching a fade on a duplicate. Returning here also leaves the handler
        // unset, so OnDestroy has nothing to remove.
        _Duplicate = true;
        GetWorld().Destroy(Object());
        return;
    }
    GetWorld().DontDestroyOnLoad(Object());
    _SceneLoadedHandler =
        GetWorld().Scenes().sceneLoaded.Add([this](vg::Scene& scene) { OnSceneLoaded(scene); });
}

void MusicController::Start() {
    if (!_Duplicate) FadeIn();
}

void MusicController::OnDestroy() {
    // The handler captures this, so it must not outlive the component.
    if (_SceneLoadedHandler) GetWorld().Scenes().sceneLoaded.Remove(_SceneLoadedHandler);
}

void MusicController::OnSceneLoaded(const vg::Scene& scene) {
    if (scene.buildIndex != kSceneWithoutFadeIn) FadeIn();
}

void MusicController::FadeIn() {
    // A repeated call, such as from Start and a scene load, simply begins again from silence.
    Musics.clear();
    Speeches.clear();
    for (vg::AudioSource* source : GetWorld().FindObjectsOfType<vg::AudioSource>(true)) {
        const vg::SceneObject& object = source->Object();
        // Sounds that outlive scenes (special music) and music waiting for the special music
        // to end bring their own volume in.
        const vg::Scene* scene = object.GetScene();
        if (scene && scene->persistent) continue;
        if (object.GetComponent<FadeInAfterSpecialMusic>()) continue;
        source->Volume = 0;
        Musics.emplace_back(source);
        if (SpeechLanguagePlayer* voice = object.GetComponent<SpeechLanguagePlayer>())
            Speeches.emplace_back(voice);
    }
    _Fade = true;
    _FadeInOrOut = true;
}

void MusicController::FadeOut() {
    // Tells the voice players that the scene is ending, then drops them so that a second FadeOut
    // does not tell them again.
    for (auto& voice : Speeches)
        if (SpeechLanguagePlayer* player = voice.Get()) player->EndScene = true;
    Speeches.clear();
    _Fade = true;
    _FadeInOrOut = false;
}

bool MusicController::StepFadeIn(float step) {
    const GameState& state = AudioSettings();
    bool settled = true;
    for (auto& ref : Musics) {
        vg::AudioSource* source = ref.Get();
        if (!source) continue;
        const float level = LevelForTag(state, *source);
        // std::min returns the level itself at the end, so the equality test below is exact: 0.75
        // plus a step of 0.1 with a level of 0.8 gives 0.8. A source above its level, after a
        // slider was lowered, drops to it at once.
        source->Volume = std::min(source->Volume + step, level);
        settled = settled && source->Volume == level;
    }
    return settled;
}

bool MusicController::StepFadeOut(float step) {
    bool silent = true;
    for (auto& ref : Musics) {
        vg::AudioSource* source = ref.Get();
        // Destroyed sources are skipped and do not hold up the fade; an empty list counts as
        // silent.
        if (!source) continue;
        source->Volume = std::max(source->Volume - step, 0.0f);
        silent = silent && source->Volume == 0;
    }
    return silent;
}

void MusicController::Update() {
    const GameState& state = AudioSettings();
    // Refreshed even when no fade is running.
    MusicVolume = MusicLevel(state);
    SfxVolume = EffectsLevel(state);
    SpeechVolume = SpeechLevel(state);
    if (!_Fade) return;
    const float step = FadeTempo * GetWorld().GetTime().deltaTime;
    const bool done = _FadeInOrOut ? StepFadeIn(step) : StepFadeOut(step);
    if (done) _Fade = false;
}

}  // namespace veldgrim

using veldgrim::MusicController;

VG_COMPONENT(MusicController, vg::Component) {
    t.Field("Musics", &MusicController::Musics);
    t.Field("Speeches", &MusicController::Speeches);
    t.Field("MusicVolume", &MusicController::MusicVolume);
    t.Field("SfxVolume", &MusicController::SfxVolume);
    t.Field("SpeechVolume", &MusicController::SpeechVolume);
    t.Field("FadeTempo", &MusicController::FadeTempo);
    t.Method("FadeIn", &MusicController::FadeIn);
    t.Method("FadeOut", &MusicController::FadeOut);
}
