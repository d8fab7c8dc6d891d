#pragma once
// A text overlay that types its text out one character at a time while the hero is held still,
// then fades (animator trigger "Fade") and removes itself at the fade's end (KillMyDaddyPls).
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Animator;
class Text;
}  // namespace vg

namespace veldgrim {

class FadeInSpecial : public vg::Component {
  public:
    vg::Ref<vg::Text> TextOverride;
    vg::Ref<vg::Text> TextObject;
    float TimeToNextCharacter = 0;
    float TimePerCharacter = 0.05f;
    float AnimationSpeedMultiplier = 1;

    void KillMyDaddyPls();

    void Start() override;
    void Update() override;

  private:
    std::string _TextOv;
    float _Timer = 0;
    float _TalkOver = 12;
    bool _FadeSet = false;
};

// Animation event: starts the "FadeOut" state of its animator.
class FadeOutScript : public vg::Component {
  public:
    vg::Ref<vg::Animator> Animator;

    void OnFadeOutAnim();
};

}  // namespace veldgrim
