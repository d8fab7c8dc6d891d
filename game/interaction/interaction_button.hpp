#pragma once
// The on-screen button that makes every interactive sprite glow in a few pulses; then it fades
// out, plays its cooldown animation and comes back once the cooldown has run out.
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/tween/tween_handle.hpp"

namespace vg {
class Animator;
class Button;
class Graphic;
class Image;
}  // namespace vg

namespace veldgrim {

class Cooldown;

class InteractionButton : public vg::Component {
  public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr const char* kClickSound = "UI";

    InteractionButton();
    ~InteractionButton() override;

    // Found on the same object at first use.
    vg::Button* Button();
    // Made at first use; its routine runs on the game controller, so it outlives this scene.
    veldgrim::Cooldown& Cooldown();

    // Bound to the button's click.
    void OnClick();
    void Show();
    void Hide();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    friend struct InteractionButtonDescription;
    vg::Routine InteractStep();
    vg::Routine FadeIn();
    void OnCooldownEnded();
    // The picture the button fades: its target graphic, else the image.
    vg::Graphic* FadedPicture();
    // Fades the picture and the captions on it; the handle is the picture's fade.
    vg::TweenHandle FadeTo(float alpha, float seconds);
    // Length of a clip of the button's animator controller; 0 when it has none by that name.
    float ClipLength(const std::string& clip) const;
    void SetInteractable(bool interactable);

    vg::Ref<vg::Button> _Button;
    vg::Ref<vg::Animator> _Animator;
    // Clips of the animator's controller, by name; only their lengths are read.
    std::string _CooldownClip;
    std::string _RotationClip;
    vg::Ref<vg::SceneObject> _Particles;
    vg::Ref<vg::Image> _Image;
    std::unique_ptr<veldgrim::Cooldown> _Cooldown;
    vg::Event<>::Id _AfterCooldownHandler = 0;
    int _ClickHandler = 0;
};

}  // namespace veldgrim
