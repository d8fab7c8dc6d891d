/*
 * Turns calls on the component into changes of its voices, then has the world's AudioSystem bring
 * the sound device in line. The playing calls pass CanPlay, register the source, start a voice and
 * end with Sync; stopping and pausing change the voices and sync only while the source is
 * registered. Playback time is moved on by AudioSystem, not here.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace vg {

bool AudioSource::CanPlay(const char* what) const {
    if (Enabled() && Object().ActiveInHierarchy()) return true;
    log::Warning("AudioSource on \"" + Object().Path() + "\": " + what +
                 " ignored, the source is disabled or its object inactive");
    return false;
}

// Given to Voice::Start as the starting frame; AudioSystem::Advance skips a voice whose startFrame
// is the current frame.
long long AudioSource::Frame() const { return GetWorld().GetTime().frameCount; }

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float seconds) {
    if (!CanPlay(seconds > 0 ? "PlayDelayed" : "Play")) return;
    AudioSystem& system = AudioSystem::Of(GetWorld());
    // The system advances only registered sources; registering twice does nothing.
    system.Register(*this);
    // Without a clip the main voice is stopped, so an earlier sound doesn't play on.
    if (Clip)
        main_.Start(Clip, seconds, Frame());
    else
        main_.Stop();
    system.Sync(*this);
}

std::vector<AudioClipPtr> AudioSource::OneShotClips() const {
    std::vector<AudioClipPtr> clips;
    clips.reserve(oneShots_.size());
    for (const Voice& v : oneShots_)
        clips.push_back(v.clip);
    return clips;
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    if (!clip) {
        log::Warning("AudioSource on \"" + Object().Path() + "\": PlayOneShot without a clip");
        return;
    }
    AudioSystem& system = AudioSystem::Of(GetWorld());
    system.Register(*this);
    // This reference must not be used after Sync, which erases ended voices from the vector.
    Voice& voice = oneShots_.emplace_back();
    voice.Start(std::move(clip), 0, Frame());
    voice.volumeScale = volumeScale;
    system.Sync(*this);
}

void AudioSource::Stop() {
    main_.Stop();
    for (Voice& v : oneShots_)
        v.Stop();
    if (registered_) AudioSystem::Of(GetWorld()).Sync(*this);
}

void AudioSource::Pause() {
    // An idle main voice isn't marked paused; only an active one is.
    main_.paused = main_.Active();
    for (Voice& v : oneShots_)
        v.paused = true;
    if (registered_) AudioSystem::Of(GetWorld()).Sync(*this);
}

void AudioSource::UnPause() {
    main_.paused = false;
    for (Voice& v : oneShots_)
        v.paused = false;
    if (registered_) AudioSystem::Of(GetWorld()).Sync(*this);
}

bool AudioSource::IsPlaying() const { return main_.Active() && !main_.paused; }

void AudioSource::OnEnable() {
    AudioSystem::Of(GetWorld()).Register(*this);
    if (PlayOnAwake && Clip) Play();
}

void AudioSource::OnDisable() {
    // Stop has to come before Unregister: it syncs only while registered_ is set, and that sync is
    // what frees the device channels.
    Stop();
    if (registered_) AudioSystem::Of(GetWorld()).Unregister(*this);
}

void AudioSource::OnApplicationPause(bool) {
    // The argument isn't needed, as RefreshPause asks the application for its pause state itself.
    if (registered_) AudioSystem::Of(GetWorld()).RefreshPause();
}

}  // namespace vg

using vg::AudioSource;

VG_COMPONENT(AudioSource, vg::Component) {
    t.Field("Clip", &AudioSource::Clip);
    t.Field("Volume", &AudioSource::Volume);
    t.Field("Pitch", &AudioSource::Pitch);
    t.Field("Loop", &AudioSource::Loop);
    t.Field("PlayOnAwake", &AudioSource::PlayOnAwake);
    t.Field("Mute", &AudioSource::Mute);
    t.Field("IgnoreListenerPause", &AudioSource::IgnoreListenerPause);
    t.Method("Play", &AudioSource::Play);
    t.Method("PlayDelayed", &AudioSource::PlayDelayed);
    t.Method("Stop", &AudioSource::Stop);
    t.Method("Pause", &AudioSource::Pause);
    t.Method("UnPause", &AudioSource::UnPause);
}
