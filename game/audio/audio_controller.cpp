/*
 * Finds audio sources by object name, tag or type, and sets their playback and volume from the
 * shared settings. The methods that play by name give the source the current effects level at each
 * start. The effects and music setters store the setting first and then push the new level to
 * sources already in the world. MakeSound and MakeRandomSound go through the controller instance,
 * and do so only while sound effects are on.
 */
#include "game/audio/audio_controller.hpp"

#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"
#include "game/audio/audio_levels.hpp"
#include "game/audio/fade_in_after_special_music.hpp"
#include "game/audio/random_sound_control.hpp"

namespace veldgrim {

GameState& AudioController::Settings() const { return AudioSettings(); }

// A missing object and an object without a source both give nullptr. The callers here then do
// nothing, so a misspelt name is ignored without a message.
vg::AudioSource* AudioController::Source(const std::string& name) const {
    vg::SceneObject* object = GetWorld().Find(name);
    return object ? object->GetComponent<vg::AudioSource>() : nullptr;
}

// Sets all sources of each tagged object, replacing whatever volume they had.
void AudioController::ApplyToTagged(const char* tag, float volume) const {
    for (vg::SceneObject* object : GetWorld().FindAllWithTag(tag))
        for (vg::AudioSource* source : object->GetComponents<vg::AudioSource>())
            source->Volume = volume;
}

void AudioController::PlaySound(const std::string& soundToPlay) {
    vg::AudioSource* source = Source(soundToPlay);
    if (!source) return;
    source->Play();
    // Set at each start, so a source that was silent through a settings change still gets the
    // present level.
    source->Volume = EffectsLevel(Settings());
}

void AudioController::PlaySoundDelayed(const std::string& soundToDelay, float timegap) {
    vg::AudioSource* source = Source(soundToDelay);
    if (!source) return;
    source->PlayDelayed(timegap);
    // The level is read now, not when the delay ends.
    source->Volume = EffectsLevel(Settings());
}

void AudioController::PlaySoundRandom(const std::string& soundToRandom,
                                      const std::string& listToRandom) {
    vg::AudioSource* source = Source(soundToRandom);
    vg::SceneObject* listObject = GetWorld().Find(listToRandom);
    RandomSoundControl* list =
        listObject ? listObject->GetComponent<RandomSoundControl>() : nullptr;
    // Both lookups come before the draw, so no clip is drawn when there is no source to play it.
    if (!source || !list) return;
    vg::AudioClipPtr clip = list->DrawClip();
    if (!clip) return;
    // The clip stays on the source afterwards, so a later PlaySound with the same name repeats it.
    source->Clip = std::move(clip);
    source->Play();
    source->Volume = EffectsLevel(Settings());
}

// Starts nothing: the caller receives the source with its level already set, or nullptr when the
// name is not found.
vg::AudioSource* AudioController::GetSound(const std::string& soundToPlay) {
    vg::AudioSource* source = Source(soundToPlay);
    if (source) source->Volume = EffectsLevel(Settings());
    return source;
}

void AudioController::StopSound(const std::string& soundToPlay) {
    vg::AudioSource* source = Source(soundToPlay);
    if (!source) return;
    source->Stop();
    source->Volume = EffectsLevel(Settings());
}

void AudioController::MakeSound(const std::string& sound) {
    if (!AudioSettings().GetSoundFXOn()) return;
    // Without a controller instance the sound is simply dropped.
    if (AudioController* controller = Instance()) controller->PlaySound(sound);
}

void AudioController::MakeRandomSound(const std::string& sound, const std::string& list) {
    if (!AudioSettings().GetSoundFXOn()) return;
    if (AudioController* controller = Instance()) controller->PlaySoundRandom(sound, list);
}

void AudioController::ApplyEffectsLevel() const {
    // Not only the objects tagged "Sound": the scene's fade-in gave every untagged source (the
    // hero's footsteps, the ambience, the interface's clicks) the effects level too, and a
    // switch left out of them would keep them at the level the scene started with.
    // Sounds that outlive scenes and music waiting for the special music keep their own level,
    // as they do at the fade-in.
    const float level = EffectsLevel(Settings());
    for (vg::AudioSource* source : GetWorld().FindObjectsOfType<vg::AudioSource>(true)) {
        const vg::SceneObject& object = source->Object();
        const vg::Scene* scene = object.GetScene();
        // An object may have no scene, so the pointer is tested before its flag is read.
        const bool ownLevel = (scene && scene->persistent) ||
                              object.GetComponent<FadeInAfterSpecialMusic>() != nullptr;
        // The tag outweighs the exceptions: a source tagged "Sound" gets the level even in a
        // persistent scene. An untagged one must count as an effect and have no level of its own.
        if (object.CompareTag("Sound") || (IsEffect(*source) && !ownLevel)) source->Volume = level;
    }
}

void AudioController::SetSounds(bool state) {
    // Stored before the level is applied, because EffectsLevel works from the settings; the other
    // way round the sources would get the old level.
    Settings().SetSoundFXOn(state);
    ApplyEffectsLevel();
}

void AudioController::SetSoundVolume(float soundVolume) {
    Settings().SetSoundVolume(soundVolume);
    ApplyEffectsLevel();
}

// Unlike SetSounds, this leaves the stored setting and the volumes alone and only pauses or
// resumes. It reaches just the objects tagged "Sound", not the wider set that ApplyEffectsLevel
// covers.
void AudioController::SetSoundsMenu(bool state) {
    for (vg::SceneObject* object : GetWorld().FindAllWithTag("Sound"))
        for (vg::AudioSource* source : object->GetComponents<vg::AudioSource>()) {
            if (state)
                source->UnPause();
            else
                source->Pause();
        }
}

void AudioController::SetMusic(bool state) {
    Settings().SetMusicOn(state);
    SwitchMusicSetting();
}

void AudioController::SetMusicVolume(float musicVolume) {
    Settings().SetMusicVolume(musicVolume);
    SwitchMusicSetting();
}

// Takes everything from the settings, so it can also be called by itself to bring the sources
// tagged "Music" up to the current level.
void AudioController::SwitchMusicSetting() { ApplyToTagged("Music", MusicLevel(Settings())); }

// Speech settings are only stored; unlike effects and music, no playing source is changed here.
void AudioController::SetSpeech(bool state) { Settings().SetSpeechOn(state); }

void AudioController::SetSpeechVolume(float speechVolume) {
    Settings().SetSpeechVolume(speechVolume);
}

}  // namespace veldgrim

using veldgrim::AudioController;

// Calls in scene data find methods by the names registered here, so renaming one breaks the data
// that uses it. PlaySoundDelayed, PlaySoundRandom and GetSound are not registered and can be
// called from C++ only.
VG_COMPONENT(AudioController, vg::Component) {
    t.Field("DontDestroy", &AudioController::DontDestroy);
    t.Method("PlaySound", &AudioController::PlaySound);
    t.Method("StopSound", &AudioController::StopSound);
    t.Method("SetSounds", &AudioController::SetSounds);
    t.Method("SetSoundVolume", &AudioController::SetSoundVolume);
    t.Method("SetSoundsMenu", &AudioController::SetSoundsMenu);
    t.Method("SetMusic", &AudioController::SetMusic);
    t.Method("SetMusicVolume", &AudioController::SetMusicVolume);
    t.Method("SwitchMusicSetting", &AudioController::SwitchMusicSetting);
    t.Method("SetSpeech", &AudioController::SetSpeech);
    t.Method("SetSpeechVolume", &AudioController::SetSpeechVolume);
}
