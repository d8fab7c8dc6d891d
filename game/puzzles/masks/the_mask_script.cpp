/*
 * Passes each press to the checker and gets its answer through calls back into PlayEffect and
 * ResetMe. DelayedClick holds back only the sound: Update raises it once enough time has passed,
 * and a press made earlier is still judged.
 */
#include "game/puzzles/masks/the_mask_script.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/puzzles/masks/check_masks.hpp"
#include "game/puzzles/organ/particle_effect.hpp"

namespace veldgrim {

void TheMaskScript::OnPointerDown() {
    CheckMasks* checker = MaskChecker.Get();
    if (!checker) return;
    // Check takes no argument and reads MaskCheck, so this mask must be stored first.
    checker->MaskCheck.Reset(this);
    checker->Check();
    // Read after Check on purpose: a rejected choice resets the listed masks, which clears
    // DelayedClick and keeps the click silent.
    if (!DelayedClick) return;
    AudioController::MakeSound(kClickSound);
    if (checker->IsRight) ResetMe();
}

void TheMaskScript::ResetMe() {
    DelayedClick = false;
    _TimeOfClick = 0;
}

void TheMaskScript::Update() {
    // With a delay of 1 second and frames of 0.25, the fourth update after a reset raises the
    // flag.
    if (DelayedClick) return;
    _TimeOfClick += GetWorld().GetTime().deltaTime;
    if (_TimeOfClick >= ClicksDelay) DelayedClick = true;
}

vg::SceneObject* TheMaskScript::EffectCopy(bool right) {
    // Binding to the member itself lets the Reset below store the new copy, so later presses
    // replay it instead of making another.
    vg::Ref<vg::SceneObject>& copy = right ? _RightCopy : _WrongCopy;
    if (vg::SceneObject* made = copy.Get()) return made;
    const vg::SceneObject* original = (right ? MyEffect : MyEffect2).Get();
    if (!original) return nullptr;
    vg::SceneObject* place = EffectTrans.Get() ? EffectTrans.Get() : &Object();
    vg::SceneObject& made = GetWorld().Instantiate(*original, place);
    made.GetTransform().SetLocalPosition(glm::vec3(0.0f));
    copy.Reset(&made);
    return &made;
}

void TheMaskScript::PlayEffect(bool right) {
    vg::SceneObject* effect = EffectCopy(right);
    if (!effect) return;
    // The copy is activated before it plays, since its template may be kept hidden.
    effect->SetActive(true);
    if (auto* particles = effect->GetComponent<ParticleEffect>()) particles->Play();
}

struct TheMaskScriptDescription {
    static void Describe(vg::TypeBuilder<TheMaskScript>& t) {
        using T = TheMaskScript;
        t.Field("DelayedClick", &T::DelayedClick);
        t.Field("MyEffect", &T::MyEffect);
        t.Field("MyEffect2", &T::MyEffect2);
        t.Field("EffectTrans", &T::EffectTrans);
        t.Field("MaskChecker", &T::MaskChecker);
        t.Field("Clicked", &T::Clicked);
        t.Field("_TimeOfClick", &T::_TimeOfClick);
        t.Field("ClicksDelay", &T::ClicksDelay);
        t.Method("ResetMe", &T::ResetMe);
    }
};
VG_COMPONENT(TheMaskScript, vg::Component) { TheMaskScriptDescription::Describe(t); }

}  // namespace veldgrim
