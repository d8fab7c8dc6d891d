#pragma once
// The letter lock: a close-up panel of letter wheels that must spell a word. Each wheel turns by
// its up and down buttons (colliders, or their widget twins); the panel checks the word after
// every turn and, once it is right, locks the wheels, opens the locket and closes itself.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/pointer_events.hpp"

namespace vg {
class Collider2D;
class Image;
}  // namespace vg

namespace veldgrim {

class AlphabetPanelController;
class AlphabetPanelButton;

class AlphabetPanelLetter : public vg::Component {
  public:
    vg::Ref<vg::Image> TargetImage;
    int LetterVariable = 0;
    std::vector<vg::SpritePtr> Letter;
    vg::SpritePtr TargetLetter;
    bool IsTarget = false;
    bool Final = false;
    vg::Ref<AlphabetPanelButton> ButtonUp;
    vg::Ref<AlphabetPanelButton> ButtonDown;

    // One letter on: after the last comes the first, before the first the last.
    void Turn(bool up);
    // Shows the current letter and tells whether it is the right one.
    void Refresh();

    void Start() override;
};

class AlphabetPanelButton : public vg::Component {
  public:
    static constexpr const char* kSound = "LetterSound";

    bool IsUpButton = false;
    vg::Ref<AlphabetPanelLetter> MyLetter;
    vg::Ref<AlphabetPanelController> Controller;

    void Press();
    void OnPointerDown() override { Press(); }
};

class AlphabetPanelController : public vg::Component {
  public:
    static constexpr int kMaxLetters = 10;
    static constexpr const char* kLocket = "Locket";
    static constexpr const char* kOpenTrigger = "Open";
    static constexpr float kCloseDelay = 0.5f;

    bool DoneWell = false;
    std::vector<vg::Ref<AlphabetPanelLetter>> Letters;
    vg::Ref<vg::Collider2D> DisableConsole;
    vg::Ref<vg::SceneObject> Canvas;

    void StartMiniScene();
    void EndMiniScene();
    void Check();

    // A release on the panel, unless it ends a swipe, steps back out.
    void OnPointerUp() override { Release(); }
    void Release();

  private:
    void Solve();
};

// The widget twin of a wheel button.
class AlphabetButtonScreenSpace : public vg::Component, public vg::IPointerClickHandler {
  public:
    vg::Ref<AlphabetPanelButton> _Alphabet;

    void OnPointerClicked(vg::PointerEvent& /*e*/) override;
};

// The widget twin of the panel: a click on it is a release on the panel.
class AlphabetScreenSpace : public vg::Component, public vg::IPointerClickHandler {
  public:
    vg::Ref<AlphabetPanelController> _Alphabet;

    void OnPointerClicked(vg::PointerEvent& /*e*/) override;
};

}  // namespace veldgrim
