#pragma once
// A voice-language button of the settings menu: lit while its language is the player's voice.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "game/core/speech_language.hpp"

namespace vg {
class Image;
}  // namespace vg

namespace veldgrim {

class SpeechLanguageButton : public vg::Component {
  public:
    vg::SpritePtr Active;
    vg::SpritePtr Disabled;
    SpeechLanguage::LanguageType Language = SpeechLanguage::LanguageType::English;

    void Awake() override;
    void Update() override;

  private:
    vg::Ref<vg::Image> _MyImage;
};

}  // namespace veldgrim
