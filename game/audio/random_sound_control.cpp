/*
 * Draws a clip at random from a list and plays it on the object's own source. Requests come in
 * through PlaySoundRandom, by object name through MakeSoundRandom, or from Update, which draws
 * again once the source has fallen silent. Awake has to bind the source first; until then a
 * request does nothing.
 */
#include "game/audio/random_sound_control.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/audio/audio_levels.hpp"

namespace veldgrim {

void RandomSoundControl::Awake() { _AudioSource.Reset(GetComponent<vg::AudioSource>()); }

vg::AudioClipPtr RandomSoundControl::DrawClip() const {
    // Must come before the draw, since an empty list has no valid index for the lookup below.
    if (Sounds.empty()) return nullptr;
    const int index = GetWorld().App().RandomRange(0, static_cast<int>(Sounds.size()));
    return Sounds[static_cast<std::size_t>(index)];
}

void RandomSoundControl::PlaySoundRandom() {
    if (!AudioSettings().GetSoundFXOn()) return;
    vg::AudioSource* source = _AudioSource.Get();
    vg::AudioClipPtr clip = DrawClip();
    // An empty list or an empty slot in it ends here, leaving the source's old clip and playback
    // untouched.
    if (!source || !clip) return;
    source->Clip = std::move(clip);
    source->Play();
}

void RandomSoundControl::MakeSoundRandom(const std::string& sound) {
    vg::SceneObject* object = GetWorld().Find(sound);
    if (RandomSoundControl* group = object ? object->GetComponent<RandomSoundControl>() : nullptr)
        group->PlaySoundRandom();
}

void RandomSoundControl::Update() {
    if (!SoundMadeByItself) return;
    const vg::AudioSource* source = _AudioSource.Get();
    // A group paused with the pause menu keeps its place instead of skipping to a new variant.
    if (source && !source->IsPlaying() && !source->IsPaused()) PlaySoundRandom();
}

}  // namespace veldgrim

using veldgrim::RandomSoundControl;

VG_COMPONENT(RandomSoundControl, vg::Component) {
    t.Field("Sounds", &RandomSoundControl::Sounds);
    t.Field("SoundMadeByItself", &RandomSoundControl::SoundMadeByItself);
    t.Method("PlaySoundRandom", &RandomSoundControl::PlaySoundRandom);
    t.Method("MakeSoundRandom", &RandomSoundControl::MakeSoundRandom);
}
