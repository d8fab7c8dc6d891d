#pragma once
// Plays clips from a scene object: a main clip (play, delayed play, pause, loop) and any number
// of one-shots layered over it. Disabling or destroying the source stops all of its sound.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/voice.hpp"
#include "engine/core/component.hpp"

namespace vg {

class AudioSource : public Component {
  public:
    AudioClipPtr Clip;
    float Volume = 1;  // 0..1
    float Pitch = 1;   // playback rate: 2 plays twice as fast; 0 holds the sound
    bool Loop = false;
    bool PlayOnAwake = true;  // plays the clip whenever the source becomes enabled
    bool Mute = false;        // keeps playing, silently
    bool IgnoreListenerPause = false;

    // Plays Clip from the start (restarting it if it plays).
    void Play();
    // Plays Clip after `seconds`; the source counts as playing while it waits.
    void PlayDelayed(float seconds);
    // Plays `clip` once over whatever the source plays, at Volume × volumeScale.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
    // Stops the main clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();

    // The main clip is playing or waiting for a delayed start (not while paused).
    bool IsPlaying() const;
    bool IsPaused() const { return main_.Active() && main_.paused; }
    // Playback position of the main clip in seconds.
    float Time() const { return static_cast<float>(main_.position); }
    size_t OneShotsPlaying() const { return oneShots_.size(); }
    // The clips of the one-shots still sounding, oldest first.
    std::vector<AudioClipPtr> OneShotClips() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

  private:
    friend class AudioSystem;
    bool CanPlay(const char* what) const;
    long long Frame() const;

    Voice main_;
    std::vector<Voice> oneShots_;
    bool registered_ = false;
};

}  // namespace vg
