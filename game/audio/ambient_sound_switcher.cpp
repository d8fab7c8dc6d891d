/*
 * Runs ambient tracks in two independent ways. With ChangesAutomatically on, Start puts the first
 * clip on the object's own source, and Update chooses another whenever MainSoundSource has fallen
 * silent; _LastValue remembers the latest choice between updates. SwitchSounds and StopSound use
 * other sources and act only when called.
 */
#include "game/audio/ambient_sound_switcher.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/audio/audio_levels.hpp"

namespace veldgrim {

void AmbientSoundSwitcher::Start() {
    if (!ChangesAutomatically || PossibleClips.empty()) return;
    vg::AudioSource* own = GetComponent<vg::AudioSource>();
    if (!own) return;
    own->Clip = PossibleClips.front();
    own->Loop = false;
    _LastValue = 0;
    // With music off the clip is set but not started. Update holds back as well until music is on.
    if (AudioSettings().GetMusicOn()) own->Play();
}

// The list must not be empty, or the modulo would divide by zero; Update checks that first.
int AmbientSoundSwitcher::NextIndex() const {
    const int count = static_cast<int>(PossibleClips.size());
    if (!isRandom) return (_LastValue + 1) % count;
    // A single clip has no other to turn to: it plays again.
    if (count < 2) return 0;
    // Drawn among the others: skip over the one that just played.
    const int drawn = GetWorld().App().RandomRange(0, count - 1);
    // With four clips and _LastValue 1, a draw of 0 stays 0, 1 becomes 2 and 2 becomes 3, so clip
    // 1 cannot follow itself.
    return drawn >= _LastValue ? drawn + 1 : drawn;
}

void AmbientSoundSwitcher::Update() {
    if (!ChangesAutomatically || PossibleClips.empty() || !AudioSettings().GetMusicOn()) return;
    vg::AudioSource* main = MainSoundSource.Get();
    // The pause test keeps a paused track from being taken for a finished one.
    if (!main || main->IsPlaying() || main->IsPaused()) return;
    const int next = NextIndex();
    if (vg::AudioSource* own = GetComponent<vg::AudioSource>()) {
        own->Clip = PossibleClips[static_cast<std::size_t>(next)];
        own->Play();
    }
    // The main source is restarted because its end is what triggers the next change.
    if (main->IsActiveAndEnabled()) main->Play();
    _LastValue = next;
}

void AmbientSoundSwitcher::SwitchSounds() {
    // While activation is true, Ambient1 is the one to stop and Ambient2 the one to start; the
    // flip below reverses the roles for the next call.
    vg::AudioSource* stopping = (activation ? Ambient1 : Ambient2).Get();
    vg::AudioSource* starting = (activation ? Ambient2 : Ambient1).Get();
    if (stopping) stopping->Stop();
    if (starting) starting->Play();
    activation = !activation;
}

void AmbientSoundSwitcher::StopSound() {
    if (vg::AudioSource* source = SoundToStop1.Get()) source->Stop();
}

}  // namespace veldgrim

using veldgrim::AmbientSoundSwitcher;

VG_COMPONENT(AmbientSoundSwitcher, vg::Component) {
    t.Field("Ambient1", &AmbientSoundSwitcher::Ambient1);
    t.Field("Ambient2", &AmbientSoundSwitcher::Ambient2);
    t.Field("SoundToStop1", &AmbientSoundSwitcher::SoundToStop1);
    t.Field("activation", &AmbientSoundSwitcher::activation);
    t.Field("ChangesAutomatically", &AmbientSoundSwitcher::ChangesAutomatically);
    t.Field("MainSoundSource", &AmbientSoundSwitcher::MainSoundSource);
    t.Field("PossibleClips", &AmbientSoundSwitcher::PossibleClips);
    t.Field("isRandom", &AmbientSoundSwitcher::isRandom);
    t.Method("SwitchSounds", &AmbientSoundSwitcher::SwitchSounds);
    t.Method("StopSound", &AmbientSoundSwitcher::StopSound);
}
