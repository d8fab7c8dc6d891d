#pragma once
// Fades every sound of a newly loaded scene in from silence to the level of its kind (music,
// speech or effects) and fades them all out before a scene change. The first instance lives for
// the whole run; later ones destroy themselves.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class AudioSource;
struct Scene;
}  // namespace vg

namespace veldgrim {

class SpeechLanguagePlayer;

class MusicController : public vg::Component {
  public:
    // The one scene that is loaded without a fade-in.
    static constexpr int kSceneWithoutFadeIn = 42;

    std::vector<vg::Ref<vg::AudioSource>> Musics;
    std::vector<vg::Ref<SpeechLanguagePlayer>> Speeches;
    float MusicVolume = 1;
    float SfxVolume = 1;
    float SpeechVolume = 1;
    float FadeTempo = 1;

    static MusicController* Instance();

    // Silences every sound of the loaded scenes and raises each to its level.
    void FadeIn();
    // Lowers every faded sound to silence; voice players stop holding their volume.
    void FadeOut();
    bool IsFading() const { return _Fade; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void OnSceneLoaded(const vg::Scene& scene);
    bool StepFadeIn(float step);
    bool StepFadeOut(float step);

    bool _Fade = false;
    bool _FadeInOrOut = false;
    bool _Duplicate = false;
    int _SceneLoadedHandler = 0;
};

}  // namespace veldgrim
