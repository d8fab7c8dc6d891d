/*
 * Answers a press by setting the moon's animator trigger and playing Sound; the two are
 * independent, so a missing moon or animator doesn't silence the press.
 */
#include "game/scenes/props/happy_moon_script.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/audio/audio_controller.hpp"

namespace veldgrim {

void HappyMoonScript::OnPointerDown() {
    if (vg::SceneObject* moon = GetWorld().Find(kMoonObject))
        if (auto* animator = moon->GetComponent<vg::Animator>()) animator->SetTrigger(kTrigger);
    if (!Sound.empty()) AudioController::MakeSound(Sound);
}

VG_COMPONENT(HappyMoonScript, vg::Component) { t.Field("Sound", &HappyMoonScript::Sound); }

}  // namespace veldgrim
