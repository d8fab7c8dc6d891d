#pragma once
// A quote typed out character by character over the scene, which closes to black after TalkOver
// seconds. Typing adds at most one character a frame, so a low frame rate types more slowly.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/tween/tween_handle.hpp"

namespace vg {
class Animator;
class RawImage;
class Text;
}  // namespace vg

namespace veldgrim {

class QuoteScreen : public vg::Component {
  public:
    static constexpr float TalkOver = 12.0f;
    static constexpr float kOverlayFadeSeconds = 1.0f;

    vg::Ref<vg::RawImage> Overlay;
    vg::Ref<vg::Animator> Animator;
    vg::Ref<vg::Text> TextOverride;  // the whole quote, translated
    vg::Ref<vg::Text> TextObject;    // where it is typed
    float TimeToNextCharacter = 0;
    float TimePerCharacter = 0.05f;
    float AnimationSpeedMultiplier = 1;

    void ShowOverlay();
    void HideOverlay();
    bool IsReadyToEnableInput() const { return _IsReadyToEnableInput; }

    void Start() override;
    void Update() override;

  private:
    friend struct QuoteScreenDescription;
    void FadeOverlay(float alpha);
    void TypeNextCharacter();

    bool _IsReadyToEnableInput = false;
    std::string _TextOv;
    float _Timer = 0;
    size_t _Typed = 0;  // characters (not bytes) of the quote shown
    vg::TweenHandle _OverlayFade;
};

// The first `characters` characters of UTF-8 `text`; a character is never cut in half.
std::string Utf8Prefix(const std::string& text, size_t characters);
size_t Utf8Length(const std::string& text);

}  // namespace veldgrim
