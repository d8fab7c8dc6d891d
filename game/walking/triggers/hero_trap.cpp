#include "game/walking/triggers/hero_trap.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/walking/hero/chlopek_is_die.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

namespace {
// Dying: a death animation (a state tagged "Death") is playing or the restart it leads to is
// under way.
bool HeroDying(vg::Animator& animator) {
    if (animator.GetCurrentState().IsTag(HeroTrap::kDeathTag) ||
        animator.GetNextState().IsTag(HeroTrap::kDeathTag))
        return true;
    const auto* death = animator.GetComponent<ChlopekIsDie>();
    return death && death->RestartRunning();
}
}  // namespace

void HeroTrap::OnTriggerEnter2D(vg::Collider2D& other) {
    if (other.Object().Name() != kHeroFeet) return;
    PlayerCharacter* hero = PlayerCharacter::Find(GetWorld());
    vg::Animator* animator = hero ? hero->Animator() : nullptr;
    if (!animator) {
        vg::log::Warning(Object().Path() + ": no hero animator to fire \"" + Trigger + "\" on");
        return;
    }
    if (HeroDying(*animator)) return;
    ++_Springs;
    // He stops where the ground gives way instead of walking on through his fall.
    if (PathMover* mover = hero->PathMover()) mover->ForceDestNodeIndexNull();
    animator->SetTrigger(Trigger);
    if (!Effect.empty()) AudioController::MakeSound(Effect);
}

struct HeroTrapDescription {
    static void Describe(vg::TypeBuilder<HeroTrap>& t) {
        t.Field("Trigger", &HeroTrap::Trigger);
        t.Field("Effect", &HeroTrap::Effect);
        t.Field("_Springs", &HeroTrap::_Springs);
    }
};

VG_COMPONENT(HeroTrap, vg::Component) { HeroTrapDescription::Describe(t); }

}  // namespace veldgrim
