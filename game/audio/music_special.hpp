#pragma once
// A track that runs across scene loads (as over the credits) until told to fade out; it then
// drops by one volume unit a second and destroys itself when silent. First instance only.
#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class AudioSource;
}  // namespace vg

namespace veldgrim {

class SpecialMusic : public vg::Component {
  public:
    vg::Ref<SpecialMusic> ThisIsMyInstance;

    static SpecialMusic* Instance();

    void AssignMusic(vg::AudioClipPtr clip);
    void FadeOutAfterCredits();
    bool IsFadingOut() const { return _FadeOut; }

    void Awake() override;
    void Update() override;

  private:
    vg::Ref<vg::AudioSource> _AudioSource;
    bool _FadeOut = false;
};

// Puts its clip on the special music whenever it is enabled.
class SpecialMusicHelper : public vg::Component {
  public:
    vg::AudioClipPtr ClipToAssign;

    void OnEnable() override;
};

// Starts the special music's fade-out the first time it is enabled.
class SpecialMusicDestroyer : public vg::Component {
  public:
    void OnEnable() override;

  private:
    bool _Destroyed = false;
};

}  // namespace veldgrim
