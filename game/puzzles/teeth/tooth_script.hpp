#pragma once
// One tooth of the snake's jaw: a tap pushes it in and hands it to the jaw's controller; a reset of
// the run pulls it out again unless its group locked it in.
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class Animator;
class Collider2D;
}  // namespace vg

namespace veldgrim {

class ToothController;

class ToothScript : public UsableItem {
  public:
    static constexpr const char* kControllerObject = "SnakeHead";
    static constexpr const char* kMoveSound = "ToothMoveSound";
    // How long after creation the tooth keeps clearing its checked flag.
    static constexpr float kSettleTime = 2.0f;

    int Kind = 0;
    bool Hidden = false;
    int MyQIndex = 0;
    bool Checked = false;
    bool DoneHidden = false;
    vg::Ref<vg::Animator> MyAnim;

    bool IsActive() const override { return true; }
    void Use() override;
    // Animation events: the push has finished; the next push may check again.
    void CheckController();
    void ResetCheck() { _Checked2 = false; }

    // Back out after a broken run: visible, tappable, no longer counted.
    void PullOut();

    void Start() override;
    void Update() override;
    void OnPointerDown() override { Use(); }

  private:
    friend struct ToothScriptDescription;
    void SetOut(bool out);

    vg::Ref<ToothController> _Controller;
    bool _DoFirstTime = true;
    bool _Checked2 = false;
    float _Timer = 0;
};

}  // namespace veldgrim
