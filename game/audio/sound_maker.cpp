/*
 * Turns sound names from events into playback: through the AudioController instance, through a
 * RandomSoundControl group, or directly on a named object's source. MySound is a fixed alternative
 * that needs no name. Start works out whether MySound is this very object, and PlayMySound later
 * uses that to choose between restarting a running sound and leaving it alone. A missing object,
 * source or controller turns the call into a no-op.
 */
#include "game/audio/sound_maker.hpp"

#include <algorithm>
#include <random>

#include "engine/audio/audio_source.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/audio/audio_levels.hpp"
#include "game/audio/random_sound_control.hpp"

namespace veldgrim {

// Overwrites whatever the scene data stored for this registered field.
void SoundMaker::Start() { IContainMySound = MySound.Get() == &Object(); }

vg::AudioSource* SoundMaker::SourceOf(const std::string& name) const {
    vg::SceneObject* object = GetWorld().Find(name);
    return object ? object->GetComponent<vg::AudioSource>() : nullptr;
}

void SoundMaker::MakeSound(const std::string& sound) {
    if (RandomPitch)
        if (vg::AudioSource* source = SourceOf(sound)) {
            // The distribution needs its lower bound first, so the pitches are sorted: 1.2 and 0.9
            // draw from 0.9 up to 1.2. Equal pitches are used as they are, without consuming a
            // random number. The pitch stays on the source after the sound ends.
            std::uniform_real_distribution<float> pitch(std::min(Pitch1, Pitch2),
                                                        std::max(Pitch1, Pitch2));
            source->Pitch = Pitch1 == Pitch2 ? Pitch1 : pitch(GetWorld().App().Random());
        }
    if (AudioController* controller = AudioController::Instance()) controller->PlaySound(sound);
}

void SoundMaker::MakeSoundRandom(const std::string& sound) {
    vg::SceneObject* object = GetWorld().Find(sound);
    if (RandomSoundControl* group = object ? object->GetComponent<RandomSoundControl>() : nullptr)
        group->PlaySoundRandom();
}

void SoundMaker::PlayMySound() {
    if (!AudioSettings().GetSoundFXOn()) return;
    vg::SceneObject* mine = MySound.Get();
    vg::AudioSource* source = mine ? mine->GetComponent<vg::AudioSource>() : nullptr;
    if (!source) return;
    if (IContainMySound || !source->IsPlaying()) source->Play();
}

void SoundMaker::PlayMySoundOnce() {
    // PlayedSound is a registered field, so scene data that stores it as true keeps this call
    // silent from the start.
    if (PlayedSound) return;
    PlayMySound();
    PlayedSound = true;
}

void SoundMaker::PlaySomeSound(const std::string& Sound) {
    if (!AudioSettings().GetSoundFXOn()) return;
    if (vg::AudioSource* source = SourceOf(Sound)) source->Play();
}

void SoundMaker::StopSound(const std::string& Sound) {
    // Looked up by object name here, not through Instance() as in MakeSound, so the controller
    // must sit on an object with exactly this name.
    vg::SceneObject* holder = GetWorld().Find("AudioController");
    if (AudioController* controller = holder ? holder->GetComponent<AudioController>() : nullptr)
        controller->StopSound(Sound);
}

}  // namespace veldgrim

using veldgrim::SoundMaker;

VG_COMPONENT(SoundMaker, vg::Component) {
    t.Field("PlayedSound", &SoundMaker::PlayedSound);
    t.Field("MySound", &SoundMaker::MySound);
    t.Field("IContainMySound", &SoundMaker::IContainMySound);
    t.Field("RandomPitch", &SoundMaker::RandomPitch);
    t.Field("Pitch1", &SoundMaker::Pitch1);
    t.Field("Pitch2", &SoundMaker::Pitch2);
    t.Method("MakeSound", &SoundMaker::MakeSound);
    t.Method("MakeSoundRandom", &SoundMaker::MakeSoundRandom);
    t.Method("PlayMySound", &SoundMaker::PlayMySound);
    t.Method("PlayMySoundOnce", &SoundMaker::PlayMySoundOnce);
    t.Method("PlaySomeSound", &SoundMaker::PlaySomeSound);
    t.Method("StopSound", &SoundMaker::StopSound);
}
