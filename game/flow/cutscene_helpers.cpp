/*
 * Three components for cutscenes: one lets the player skip, one sends a mover to a target, and one
 * fades a text in and out. The skip and the text are linked through FinishScript: the skip
 * rewrites its Timer and TimeToFadeOut, and the text compares the same two values to decide when
 * to fade out. Each component finds its partners on its own object in Start and uses _Done to act
 * only once.
 */
#include "game/flow/cutscene_helpers.hpp"

#include <algorithm>

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/flow/finish_script.hpp"
#include "game/ui/blinking_text_component.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

void CutsceneSkip::Start() {
    _Finish.Reset(GetComponent<FinishScript>());
    // A caption already assigned is kept; the world is searched only when there is none.
    if (!_SkipInfo) _SkipInfo.Reset(GetWorld().FindObjectOfType<BlinkingTextComponent>(true));
}

bool CutsceneSkip::SkipPressed() const {
    const vg::Input& input = GetWorld().GetInput();
    return input.KeyPressed("Space") || input.KeyPressed("Return") || input.PointerPressed();
}

void CutsceneSkip::Update() {
    if (_Done || !SkipPressed()) return;
    // The first press only shows the caption. Returning here keeps that same press from also
    // counting as the second one, which skips.
    if (!_FirstPass) {
        if (BlinkingTextComponent* caption = _SkipInfo.Get()) caption->Show();
        _FirstPass = true;
        return;
    }
    if (FinishScript* finish = _Finish.Get()) {
        // Both values change together, so the remaining time counts from this press, however far
        // Timer had run.
        finish->TimeToFadeOut = kSecondsAfterSkip;
        finish->Timer = 0;
    }
    _Done = true;
    if (BlinkingTextComponent* caption = _SkipInfo.Get()) caption->Hide();
}

void CutsceneMover::Start() { _MyPathMover.Reset(GetComponent<PathMover>()); }

void CutsceneMover::Update() {
    if (_Done) return;
    // Set before the references are checked, so the move is requested at most once; a missing
    // mover or target is not retried later.
    _Done = true;
    if (PathMover* mover = _MyPathMover.Get(); mover && GoTo)
        mover->GoToPosition(GoTo->GetTransform().Position(), nullptr,
                            PathMover::DestinationDirection::Free, "", true);
}

void AnimatedTextForCutscenes::Start() {
    _MyText.Reset(GetComponent<vg::Text>());
    SetOpacity(0);
}

// Writes the whole colour, so the text turns white whatever colour it had.
void AnimatedTextForCutscenes::SetOpacity(float alpha) {
    if (vg::Text* text = _MyText.Get()) text->SetColor({1.0f, 1.0f, 1.0f, alpha});
}

void AnimatedTextForCutscenes::Update() {
    // Counts down until Delay drops below zero, and that crossing starts the fade-in. A Delay that
    // is negative from the start never enters this block, so no fade-in begins.
    if (Delay >= 0) {
        Delay -= GetWorld().GetTime().deltaTime;
        if (Delay < 0 && !_FadeInStarted) {
            _FadeInStarted = true;
            StartRoutine(Fade(0, 1, FadeInSpeed));
        }
    }
    const FinishScript* finish = Finish.Get();
    // With TimeToFadeOut 10 and FadeOutTime 2, the fade-out starts once Timer passes 8. Both are
    // read each frame, so a skip that shortens the time is noticed too.
    if (!_Done && finish && finish->Timer > finish->TimeToFadeOut - FadeOutTime) {
        _Done = true;
        // An unfinished fade-in would go on writing its own opacity against the fade-out, so it is
        // stopped first.
        StopAllRoutines();
        StartRoutine(Fade(1, 0, FadeOutSpeed));
    }
}

// The speed is opacity per step of kStepSeconds, not per second. Multiplying both sides by the
// direction lets one comparison serve rising and falling fades. From 0 to 1 at 0.25 it waits three
// times.
vg::Routine AnimatedTextForCutscenes::Fade(float from, float to, float speed) {
    const float direction = to > from ? 1.0f : -1.0f;
    float alpha = from;
    // A speed that does not move the opacity would never end: jump to the end instead.
    const float step = speed > 0 ? speed : 1.0f;
    while (alpha * direction < to * direction) {
        SetOpacity(alpha);
        alpha += step * direction;
        // Leaves before a wait that would only delay the end value. The line after the loop then
        // sets that value exactly, without overshoot or rounding error.
        if (alpha * direction >= to * direction) break;
        co_await vg::WaitSeconds{kStepSeconds};
    }
    SetOpacity(to);
}

struct CutsceneSkipDescription {
    static void Describe(vg::TypeBuilder<CutsceneSkip>& t) {
        t.Field("_SkipInfo", &CutsceneSkip::_SkipInfo);
        t.Field("_Done", &CutsceneSkip::_Done);
        t.Field("_FirstPass", &CutsceneSkip::_FirstPass);
    }
};

struct CutsceneMoverDescription {
    static void Describe(vg::TypeBuilder<CutsceneMover>& t) {
        t.Field("GoTo", &CutsceneMover::GoTo);
        t.Field("_Done", &CutsceneMover::_Done);
    }
};

struct AnimatedTextDescription {
    // _MyText and _FadeInStarted are not registered; Start and Update set them during the run.
    static void Describe(vg::TypeBuilder<AnimatedTextForCutscenes>& t) {
        using A = AnimatedTextForCutscenes;
        t.Field("Delay", &A::Delay);
        t.Field("FadeOutTime", &A::FadeOutTime);
        t.Field("FadeInSpeed", &A::FadeInSpeed);
        t.Field("FadeOutSpeed", &A::FadeOutSpeed);
        t.Field("Finish", &A::Finish);
        t.Field("_Done", &A::_Done);
    }
};

VG_COMPONENT(CutsceneSkip, vg::Component) { CutsceneSkipDescription::Describe(t); }
VG_COMPONENT(CutsceneMover, vg::Component) { CutsceneMoverDescription::Describe(t); }
VG_COMPONENT(AnimatedTextForCutscenes, vg::Component) { AnimatedTextDescription::Describe(t); }

}  // namespace veldgrim
