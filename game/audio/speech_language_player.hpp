#pragma once
// The voice of a narrated cutscene (scene data calls it "SpeechLanguage"; the name is taken by
// the voice-language enumeration here). It plays the cutscene's clip in the player's voice
// language and holds the source at the speech level every frame, so the speech switch and slider
// act at once, until the music controller's fade-out takes over (EndScene).
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/audio/voice_language.hpp"

namespace vg {
class AudioSource;
}  // namespace vg

namespace veldgrim {

class SpeechLanguagePlayer : public vg::Component {
  public:
    VoiceLanguagePtr Languages;
    int CutSceneIndex = 1;
    bool EndScene = false;

    void Awake() override;
    void Update() override;

  private:
    vg::Ref<vg::AudioSource> _MyAudio;
};

}  // namespace veldgrim
