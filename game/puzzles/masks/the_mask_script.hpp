#pragma once
// One mask of the mask wall: a press hands it to the wall's checker, which counts it or throws the
// whole choice away; the click sound waits out a short delay after each counted press.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class CheckMasks;

class TheMaskScript : public vg::Component {
  public:
    static constexpr const char* kClickSound = "ClickMaskSound";

    bool DelayedClick = false;
    // Templates of the right and the wrong effect; each is copied once under EffectTrans.
    vg::Ref<vg::SceneObject> MyEffect;
    vg::Ref<vg::SceneObject> MyEffect2;
    vg::Ref<vg::SceneObject> EffectTrans;
    vg::Ref<CheckMasks> MaskChecker;
    bool Clicked = false;
    float ClicksDelay = 1.0f;

    // Counted as not chosen, and the click delay starts again.
    void ResetMe();
    void PlayEffect(bool right);

    void OnPointerDown() override;
    void Update() override;

  private:
    friend struct TheMaskScriptDescription;
    vg::SceneObject* EffectCopy(bool right);

    float _TimeOfClick = 0;
    vg::Ref<vg::SceneObject> _RightCopy;
    vg::Ref<vg::SceneObject> _WrongCopy;
};

}  // namespace veldgrim
