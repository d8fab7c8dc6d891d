/*
 * Darkens the scene's sprites, swaps the normal view for an ending picture, fades the ambient
 * sound and locks the credits button after use. FinishScript drives ShowMeEnding: it sets Ending
 * once its closing caption starts, which lets Update fade the sound, and calls Show when its
 * countdown has run out. The darkening and the button guard work independently of that, starting
 * from OnEnable.
 */
#include "game/flow/ending_screens.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "game/audio/audio_mix_and_crossfade.hpp"

namespace veldgrim {

void BlackOutOnEndChosen::OnEnable() {
    if (AudioMixAndCrossfade* fader = CrossFader.Get()) fader->CrossFade();
}

void BlackOutOnEndChosen::Update() {
    if (_Progress <= MaxProgress) return;
    // The clamp keeps a long frame from overshooting: with MaxProgress 0.25, a step of 0.1 from
    // 0.3 stops at 0.25, and the check above skips later frames.
    _Progress = std::max(MaxProgress, _Progress - GetWorld().GetTime().deltaTime);
    for (const auto& renderer : EverythingToBlackOut)
        if (vg::SpriteRenderer* sprite = renderer.Get())
            sprite->Color = {_Progress, _Progress, _Progress, 1.0f};
}

void ShowMeEnding::Show(bool goodEnd) {
    vg::SceneObject* picture = goodEnd ? GoodEnding.Get() : BadEnding.Get();
    if (picture) picture->SetActive(true);
    if (MainCamera) MainCamera->SetActive(false);
    if (UI) UI->SetActive(false);
}

void ShowMeEnding::Update() {
    if (!Ending) return;
    vg::AudioSource* ambient = Ambient.Get();
    if (!ambient || !ambient->Object().ActiveSelf()) return;
    ambient->Volume =
        std::max(0.0f, ambient->Volume - kAmbientFadePerSecond * GetWorld().GetTime().deltaTime);
    // Switching the object off also ends the fade, since the ActiveSelf check above then returns.
    // A volume of 0.6 takes about four seconds to get here.
    if (ambient->Volume <= 0) ambient->Object().SetActive(false);
}

void QuitCreditsTrigger::Awake() { _MyButton.Reset(GetComponent<vg::Button>()); }

// Uses the reference stored by Awake, so Awake has to run first.
void QuitCreditsTrigger::OnEnable() {
    if (vg::Button* button = _MyButton.Get()) button->SetInteractable(true);
}

void QuitCreditsTrigger::Trigger() {
    if (vg::Button* button = _MyButton.Get()) button->SetInteractable(false);
}

struct BlackOutDescription {
    static void Describe(vg::TypeBuilder<BlackOutOnEndChosen>& t) {
        using B = BlackOutOnEndChosen;
        t.Field("EverythingToBlackOut", &B::EverythingToBlackOut);
        t.Field("BlackOutRate", &B::BlackOutRate);
        t.Field("MaxProgress", &B::MaxProgress);
        t.Field("CrossFader", &B::CrossFader);
        t.Field("_Progress", &B::_Progress);
    }
};

VG_COMPONENT(BlackOutOnEndChosen, vg::Component) { BlackOutDescription::Describe(t); }

VG_COMPONENT(ShowMeEnding, vg::Component) {
    t.Field("GoodEnding", &ShowMeEnding::GoodEnding);
    t.Field("BadEnding", &ShowMeEnding::BadEnding);
    t.Field("MainCamera", &ShowMeEnding::MainCamera);
    t.Field("UI", &ShowMeEnding::UI);
    t.Field("Ambient", &ShowMeEnding::Ambient);
    t.Field("Ending", &ShowMeEnding::Ending);
    t.Method("Show", &ShowMeEnding::Show);
}

VG_COMPONENT(QuitCreditsTrigger, vg::Component) {
    t.Method("Trigger", &QuitCreditsTrigger::Trigger);
}

}  // namespace veldgrim
