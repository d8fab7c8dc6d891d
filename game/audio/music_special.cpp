/*
 * Lets one music object outlive scene changes while objects in the loaded scenes steer it through
 * Instance(). A helper hands it a clip when enabled, a destroyer raises its fade flag, and Update
 * then lowers the source's volume frame by frame until the object is destroyed.
 */
#include "game/audio/music_special.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "game/audio/first_instance.hpp"

namespace veldgrim {

SpecialMusic* SpecialMusic::Instance() { return FirstInstance<SpecialMusic>::Get(); }

void SpecialMusic::Awake() {
    // A later copy returns here, before it is kept across loads or binds a source.
    if (!FirstInstance<SpecialMusic>::Claim(*this)) {
        GetWorld().Destroy(Object());
        return;
    }
    GetTransform().SetParent(nullptr);
    GetWorld().DontDestroyOnLoad(Object());
    _AudioSource.Reset(GetComponent<vg::AudioSource>());
}

void SpecialMusic::AssignMusic(vg::AudioClipPtr clip) {
    vg::AudioSource* source = _AudioSource.Get();
    if (!source) return;
    source->Clip = std::move(clip);
    source->Play();
}

void SpecialMusic::FadeOutAfterCredits() { _FadeOut = true; }

void SpecialMusic::Update() {
    ThisIsMyInstance.Reset(Instance());
    if (!_FadeOut) return;
    vg::AudioSource* source = _AudioSource.Get();
    if (!source) {
        GetWorld().Destroy(Object());
        return;
    }
    // Clamping to exactly 0 makes the equality test below reliable. From volume 0.5 with frames of
    // 0.2 s it goes to 0.3, 0.1 and 0, and the object is destroyed on the third frame.
    source->Volume = std::max(source->Volume - GetWorld().GetTime().deltaTime, 0.0f);
    if (source->Volume == 0) GetWorld().Destroy(Object());
}

void SpecialMusicHelper::OnEnable() {
    if (SpecialMusic* music = SpecialMusic::Instance()) music->AssignMusic(ClipToAssign);
}

void SpecialMusicDestroyer::OnEnable() {
    if (_Destroyed) return;
    // Set even if no special music exists at this moment, so a later enable does not try again.
    _Destroyed = true;
    if (SpecialMusic* music = SpecialMusic::Instance()) music->FadeOutAfterCredits();
}

}  // namespace veldgrim

using veldgrim::SpecialMusic;
using veldgrim::SpecialMusicDestroyer;
using veldgrim::SpecialMusicHelper;

VG_COMPONENT(SpecialMusic, vg::Component) {
    t.Field("ThisIsMyInstance", &SpecialMusic::ThisIsMyInstance);
    t.Method("FadeOutAfterCredits", &SpecialMusic::FadeOutAfterCredits);
}

VG_COMPONENT(SpecialMusicHelper, vg::Component) {
    t.Field("ClipToAssign", &SpecialMusicHelper::ClipToAssign);
}

VG_COMPONENT(SpecialMusicDestroyer, vg::Component) {}
