/*
 * A click plays a sound and asks the cooldown to start the interaction: the button is disabled,
 * the sprites are highlighted, the picture and its captions fade out, and a frame later the
 * animator gets its trigger. When the cooldown reports its end, the picture fades back in and
 * clicks are accepted again. Meanwhile Update derives the animation speed from the tuned cooldown
 * length. Awake registers the two handlers and OnDestroy takes them off, because the cooldown can
 * outlast this button.
 */
#include "game/interaction/interaction_button.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/anim/controller_library.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/object_tweens.hpp"
#include "engine/tween/widget_tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/core/game_controller.hpp"
#include "game/core/helpers/cooldown.hpp"
#include "game/debug/tuning_options.hpp"

namespace veldgrim {

// Both are defined here, where Cooldown is a complete type: the header only forward-declares it,
// and unique_ptr needs the full type to delete it.
InteractionButton::InteractionButton() = default;
InteractionButton::~InteractionButton() = default;

vg::Button* InteractionButton::Button() {
    if (!_Button) _Button.Reset(GetComponent<vg::Button>());
    return _Button.Get();
}

Cooldown& InteractionButton::Cooldown() {
    if (!_Cooldown) {
        GameController* controller = GameController::Instance();
        // Without a game controller the button itself hosts the cooldown. The class name is
        // qualified because the member function of the same name hides it.
        _Cooldown = std::make_unique<veldgrim::Cooldown>(
            controller ? *controller : static_cast<Component&>(*this));
    }
    return *_Cooldown;
}

void InteractionButton::Awake() {
    if (vg::Button* button = Button()) {
        // The handlers hold a Ref instead of a raw this and test it before calling, so one that
        // fires after the button is gone does nothing.
        vg::Ref<InteractionButton> self(this);
        _ClickHandler = button->OnClick.AddListener([self] {
            if (self) self->OnClick();
        });
    }
    vg::Ref<InteractionButton> self(this);
    _AfterCooldownHandler = Cooldown().AfterCooldown().Add([self] {
        if (self) self->OnCooldownEnded();
    });
}

void InteractionButton::OnDestroy() {
    // The members are read directly: going through Cooldown() or Button() could create or look up
    // something during teardown.
    if (_Cooldown) _Cooldown->AfterCooldown().Remove(_AfterCooldownHandler);
    if (vg::Button* button = _Button.Get()) button->OnClick.RemoveListener(_ClickHandler);
    StopAllRoutines();
}

float InteractionButton::ClipLength(const std::string& clip) const {
    const vg::Animator* animator = _Animator.Get();
    if (!animator || animator->Controller.empty() || clip.empty()) return 0;
    auto controller = vg::AnimatorControllers::Of(GetWorld()).Load(animator->Controller);
    if (!controller) return 0;
    for (const vg::AnimationClip& c : controller->clips)
        if (c.name == clip) return c.length;
    return 0;
}

void InteractionButton::Update() {
    vg::Animator* animator = _Animator.Get();
    if (!animator) return;
    const float cooldownLength = ClipLength(_CooldownClip);
    const float ratio = cooldownLength > 0 ? ClipLength(_RotationClip) / cooldownLength : 0.0f;
    // Example: a 1 s rotation clip, a 4 s cooldown clip and a tuned 10 s give 10 - 0.25 = 9.75, so
    // the multiplier is about 0.103.
    const float span =
        static_cast<float>(TuningOptions::Current().HighlightCooldownSeconds()) - ratio;
    // A cooldown no longer than the rotation leaves the animation at its authored speed.
    animator->SetFloat("CooldownMultiplier", span > 0 ? 1.0f / span : 1.0f);
}

void InteractionButton::OnClick() {
    // Played outside the callback, so the sound does not depend on when or whether the cooldown
    // runs it.
    AudioController::MakeSound(kClickSound);
    vg::Ref<InteractionButton> self(this);
    Cooldown().Trigger([self] {
        if (self) self->StartRoutine(self->InteractStep());
    });
}

vg::Graphic* InteractionButton::FadedPicture() {
    vg::Button* button = Button();
    if (vg::Graphic* target = button ? button->TargetGraphic.Get() : nullptr) return target;
    if (vg::Image* image = _Image.Get()) return image;
    return GetComponent<vg::Graphic>();
}

namespace {

vg::TweenHandle FadeAlpha(vg::Graphic& picture, float alpha, float seconds) {
    // Unscaled time lets the fade go on while the game's time scale is zero.
    return vg::Tweens::Fade(picture, alpha, seconds).SetUpdate(vg::UpdateMode::Unscaled);
}

}  // namespace

vg::TweenHandle InteractionButton::FadeTo(float alpha, float seconds) {
    vg::TweenHandle fade;
    // The picture may itself be a text, so the caption loop passes over it and it is not faded
    // twice.
    vg::Graphic* picture = FadedPicture();
    if (picture) fade = FadeAlpha(*picture, alpha, seconds);
    // A caption left alone would float on its own where the faded button was.
    for (vg::Text* caption : Object().GetComponentsInChildren<vg::Text>(true))
        if (caption != picture) FadeAlpha(*caption, alpha, seconds);
    return fade;
}

void InteractionButton::SetInteractable(bool interactable) {
    if (vg::Button* button = Button()) button->SetInteractable(interactable);
}

vg::Routine InteractionButton::InteractStep() {
    // Disabled before the fade starts, so a half-faded button takes no second click.
    SetInteractable(false);
    if (GameController* controller = GameController::Instance()) controller->HighlightSprites();
    FadeTo(0, kFadeSeconds);
    co_await vg::NextFrame{};
    if (vg::Animator* animator = _Animator.Get()) animator->SetTrigger("Trigger");
}

void InteractionButton::OnCooldownEnded() {
    if (Object().ActiveInHierarchy()) {
        StartRoutine(FadeIn());
        return;
    }
    // No routine runs on an inactive object: the picture comes back within a frame.
    FadeTo(1, GetWorld().GetTime().unscaledDeltaTime);
    SetInteractable(true);
}

// Clicks stay off during the half-second fade and return only once it has ended.
vg::Routine InteractionButton::FadeIn() {
    const vg::TweenHandle fade = FadeTo(1, kFadeSeconds);
    // A named awaiter: GCC 12 frees a temporary one with a capturing lambda twice.
    vg::WaitUntil faded{[fade] { return !fade.IsActive(); }};
    co_await faded;
    SetInteractable(true);
}

void InteractionButton::Show() {
    if (vg::SceneObject* particles = _Particles.Get()) particles->SetActive(true);
    if (vg::Image* image = _Image.Get()) image->SetEnabled(true);
    if (vg::Button* button = Button()) button->SetEnabled(true);
}

// This object itself stays active and only its parts are switched off, so hiding does not stop a
// running cooldown or fade.
void InteractionButton::Hide() {
    if (vg::SceneObject* particles = _Particles.Get()) particles->SetActive(false);
    if (vg::Image* image = _Image.Get()) image->SetEnabled(false);
    if (vg::Button* button = Button()) button->SetEnabled(false);
}

struct InteractionButtonDescription {
    static void Describe(vg::TypeBuilder<InteractionButton>& t) {
        using B = InteractionButton;
        t.Field("_Button", &B::_Button);
        t.Field("_Animator", &B::_Animator);
        t.Field("_CooldownClip", &B::_CooldownClip);
        t.Field("_RotationClip", &B::_RotationClip);
        t.Field("_Particles", &B::_Particles);
        t.Field("_Image", &B::_Image);
        t.Method("OnClick", &B::OnClick);
        t.Method("Show", &B::Show);
        t.Method("Hide", &B::Hide);
    }
};

VG_COMPONENT(InteractionButton, vg::Component) { InteractionButtonDescription::Describe(t); }

}  // namespace veldgrim
