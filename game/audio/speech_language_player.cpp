/*
 * Plays one narration clip, picked in Awake from a table by voice language and cutscene index,
 * then rewrites the source's volume from the speech setting each frame. The language is read only
 * in Awake, so changing it later does not switch a running narration.
 */
#include "game/audio/speech_language_player.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/fields.hpp"
#include "game/audio/audio_levels.hpp"

namespace veldgrim {

void SpeechLanguagePlayer::Awake() {
    _MyAudio.Reset(GetComponent<vg::AudioSource>());
    vg::AudioSource* source = _MyAudio.Get();
    if (!source) return;
    // Playback is decided below, after the clip for the language has replaced the authored one.
    source->PlayOnAwake = false;
    vg::AudioClipPtr clip = Languages ? Languages->LoadClipFromLanguage(
                                            AudioSettings().GetVoiceLanguage(), CutSceneIndex)
                                      : nullptr;
    // Without a clip for this language the narration stays silent, not in the authored clip.
    source->Clip = std::move(clip);
    if (source->Clip)
        source->Play();
    else
        source->Stop();
}

void SpeechLanguagePlayer::Update() {
    // Without this return the next frame would write the speech level over a fade in progress.
    if (EndScene) return;
    if (vg::AudioSource* source = _MyAudio.Get()) source->Volume = SpeechLevel(AudioSettings());
}

}  // namespace veldgrim

namespace {
using veldgrim::SpeechLanguagePlayer;

void BuildSpeechLanguage(vg::TypeBuilder<SpeechLanguagePlayer>& t) {
    t.Field("Languages", &SpeechLanguagePlayer::Languages);
    t.Field("CutSceneIndex", &SpeechLanguagePlayer::CutSceneIndex);
    t.Field("EndScene", &SpeechLanguagePlayer::EndScene);
}

[[maybe_unused]] const bool kSpeechLanguageRegistered =
    vg::RegisterType<SpeechLanguagePlayer, vg::Component>(
        "SpeechLanguage", vg::TypeCategory::Component, &BuildSpeechLanguage);
}  // namespace
