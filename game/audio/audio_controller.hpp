#pragma once
// Plays, delays, randomises and stops the scene's sound effects by name, at the player's effects
// level; also the settings operations behind the music, effects and speech switches and sliders.
// Every effect is a scene object named as the effect, carrying one audio source; effect objects
// are tagged "Sound", music objects "Music", voice objects "Speech".
#include <string>

#include "game/core/game_state.hpp"
#include "game/core/singletons/singletons.hpp"

namespace vg {
class AudioSource;
}  // namespace vg

namespace veldgrim {

class AudioController : public SceneSingleton<AudioController> {
  public:
    bool DontDestroy = false;

    GameState& Settings() const;

    // Plays from the start at the effects level (at 0 while effects are off: it still runs).
    void PlaySound(const std::string& soundToPlay);
    // Starts after `timegap` seconds; the volume is set now.
    void PlaySoundDelayed(const std::string& soundToDelay, float timegap);
    // Puts a clip drawn from the RandomSoundControl of `listToRandom` into the source of
    // `soundToRandom` and plays it.
    void PlaySoundRandom(const std::string& soundToRandom, const std::string& listToRandom);
    // The source at the effects level, not played; nullptr for an unknown name.
    vg::AudioSource* GetSound(const std::string& soundToPlay);
    void StopSound(const std::string& soundToPlay);

    // Only while effects are on, through the scene's controller.
    static void MakeSound(const std::string& sound);
    static void MakeRandomSound(const std::string& sound, const std::string& list);

    void SetSounds(bool state);
    void SetSoundVolume(float soundVolume);
    // The pause menu: false pauses every effect, true resumes them.
    void SetSoundsMenu(bool state);
    void SetMusic(bool state);
    void SetMusicVolume(float musicVolume);
    void SwitchMusicSetting();
    // Voice players read these every frame, so no volume is touched here.
    void SetSpeech(bool state);
    void SetSpeechVolume(float speechVolume);

  private:
    vg::AudioSource* Source(const std::string& name) const;
    void ApplyToTagged(const char* tag, float volume) const;
    void ApplyEffectsLevel() const;
};

}  // namespace veldgrim
