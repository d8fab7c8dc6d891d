/*
 * Types out a text and runs a timer side by side in Update. Start copies the full text; the timer
 * keeps the hero locked until it reaches _TalkOver, then sets the "Fade" trigger once.
 * KillMyDaddyPls, registered by name, releases the hero and destroys the overlay. FadeOutScript is
 * independent and triggers its own animator.
 */
#include "game/audio/fade_in_special.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/hero_input_lock.hpp"

namespace veldgrim {

void FadeInSpecial::Start() {
    if (auto* animator = GetComponent<vg::Animator>())
        animator->SetFloat("Speed", AnimationSpeedMultiplier);
    if (const vg::Text* full = TextOverride.Get()) _TextOv = full->Content;
}

void FadeInSpecial::Update() {
    const float dt = GetWorld().GetTime().deltaTime;
    // The shown text's byte length is the typing position, so no separate index is kept.
    if (vg::Text* shown = TextObject.Get(); shown && shown->Content.size() < _TextOv.size()) {
        TimeToNextCharacter -= dt;
        // Catches up after a long frame: from 0, with 0.05 per character and a frame of 0.12
        // seconds, the countdown goes -0.12, -0.07, -0.02, 0.03 and three characters appear.
        while (TimeToNextCharacter <= 0 && shown->Content.size() < _TextOv.size()) {
            // Whole UTF-8 characters: continuation bytes follow their lead byte.
            std::size_t end = shown->Content.size() + 1;
            while (end < _TextOv.size() &&
                   (static_cast<unsigned char>(_TextOv[end]) & 0xC0) == 0x80)
                ++end;
            shown->Content = _TextOv.substr(0, end);
            TimeToNextCharacter += TimePerCharacter;
            // Such a pace would never lift the countdown above 0, so one character is typed per
            // frame instead.
            if (TimePerCharacter <= 0) break;
        }
    }
    if (_Timer < _TalkOver) {
        // Runs at the animation's speed: with a multiplier of 2, the 12 seconds pass in 6.
        _Timer += dt * AnimationSpeedMultiplier;
        if (auto& lock = HeroInputLock()) lock(true);
    } else if (!_FadeSet) {
        _FadeSet = true;
        if (auto* animator = GetComponent<vg::Animator>()) animator->SetTrigger("Fade");
    }
}

void FadeInSpecial::KillMyDaddyPls() {
    if (auto& lock = HeroInputLock()) lock(false);
    vg::SceneObject* parent = GetTransform().Parent();
    // Destroys the parent where there is one, which takes this object along as its child.
    GetWorld().Destroy(parent ? *parent : Object());
}

void FadeOutScript::OnFadeOutAnim() {
    if (vg::Animator* animator = Animator.Get()) animator->SetTrigger("FadeOut");
}

}  // namespace veldgrim

using veldgrim::FadeInSpecial;
using veldgrim::FadeOutScript;

VG_COMPONENT(FadeInSpecial, vg::Component) {
    t.Field("TextOverride", &FadeInSpecial::TextOverride);
    t.Field("TextObject", &FadeInSpecial::TextObject);
    t.Field("TimeToNextCharacter", &FadeInSpecial::TimeToNextCharacter);
    t.Field("TimePerCharacter", &FadeInSpecial::TimePerCharacter);
    t.Field("AnimationSpeedMultiplier", &FadeInSpecial::AnimationSpeedMultiplier);
    t.Method("KillMyDaddyPls", &FadeInSpecial::KillMyDaddyPls);
}

VG_COMPONENT(FadeOutScript, vg::Component) {
    t.Field("Animator", &FadeOutScript::Animator);
    t.Method("OnFadeOutAnim", &FadeOutScript::OnFadeOutAnim);
}
