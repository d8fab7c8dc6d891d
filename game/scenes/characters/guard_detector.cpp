/*
 * Pushes the hero back from the guard's post. OnTriggerEnter2D saves both walking speeds, takes
 * the player's input and sends hero and guard to named waypoints; Update waits for the hero to
 * stop, then restores speeds and input. The flag _IsPcMovingBack joins the two and keeps a push
 * from starting inside another.
 */
#include "game/scenes/characters/guard_detector.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/scenes/characters/character_walk.hpp"
#include "game/scenes/characters/guard_script.hpp"
#include "game/scenes/characters/hero_recognition.hpp"
#include "game/walking/hero/player_character.hpp"

namespace veldgrim {

namespace {
constexpr float kHeroPushSpeed = 3;
constexpr float kGuardPushSpeed = 2;

// Does nothing for an animator that lacks the parameter, so the helper can be called for hero and
// guard alike.
void SetAnimSpeed(vg::Animator* animator, float value) {
    if (animator && animator->HasParameter("AnimSpeed")) animator->SetFloat("AnimSpeed", value);
}

// Callers pass the walker's own position as the fallback, so a missing waypoint becomes a walk of
// no length.
glm::vec3 PointNamed(vg::World& world, const char* name, glm::vec3 fallback) {
    vg::SceneObject* point = world.Find(name);
    return point ? point->GetTransform().Position() : fallback;
}
}  // namespace

void GuardDetector::Start() {
    PlayerCharacter* hero = PlayerCharacter::Find(GetWorld());
    if (!hero) return;
    // Only empty references are filled, so a mover or animator set in the scene is kept.
    if (!PCMover) PCMover.Reset(hero->PathMover());
    if (!PCAnimator) PCAnimator.Reset(hero->Animator());
}

void GuardDetector::SetSpeeds(float hero, float guard) {
    if (PathMover* pc = PCMover.Get()) pc->MovementSpeed = hero;
    if (PathMover* mover = GuardMover.Get()) mover->MovementSpeed = guard;
}

// Only a guard standing at his post watches this stretch: the post is the way on, and once the
// bell has drawn him off the hero must be able to walk past it.
void GuardDetector::OnTriggerEnter2D(vg::Collider2D& other) {
    if (other.Object().Name() != kHeroFeetArea) return;
    veldgrim::GuardScript* guard = GuardScript.Get();
    PathMover* pc = PCMover.Get();
    if (!guard || !pc || guard->CurrentState != veldgrim::GuardScript::States::Guarding) return;
    // A second entry during a push would save the push speeds, 3 and 2, as the normal ones, and
    // Update would then restore those.
    if (_IsPcMovingBack) return;

    // Must be read before SetSpeeds below overwrites them.
    _HeroSpeed = pc->MovementSpeed;
    if (PathMover* mover = GuardMover.Get()) _GuardSpeed = mover->MovementSpeed;
    // Keeps the player from redirecting the walk that follows.
    pc->DisableInput = true;
    const glm::vec3 at = pc->GetTransform().Position();
    // The hero's height picks the way back: y = -0.2 is above -0.5 and gives the high waypoint,
    // while y = -0.5 itself gives the low one.
    const char* retreat = at.y > kHighAbove ? kHighRetreat : kLowRetreat;
    WalkTo(*pc, PointNamed(GetWorld(), retreat, at), Facing::Forceleft);
    if (PathMover* mover = GuardMover.Get())
        WalkTo(*mover, PointNamed(GetWorld(), kGuardSpot, mover->GetTransform().Position()),
               Facing::Forceleft);
    _IsPcMovingBack = true;
    SetSpeeds(kHeroPushSpeed, kGuardPushSpeed);
    SetAnimSpeed(PCAnimator.Get(), kHeroPushSpeed);
    SetAnimSpeed(GuardAnimator.Get(), kGuardPushSpeed);
}

// The push over, both walk at the pace they had before it.
void GuardDetector::Update() {
    PathMover* pc = PCMover.Get();
    // Only the hero's stop ends the push; a guard still on his way finishes the walk at his
    // restored speed.
    if (!_IsPcMovingBack || !pc || !pc->Stopped()) return;
    SetSpeeds(_HeroSpeed, _GuardSpeed);
    // Animation speed goes back to a fixed 1, not to a saved value.
    SetAnimSpeed(PCAnimator.Get(), 1);
    SetAnimSpeed(GuardAnimator.Get(), 1);
    pc->DisableInput = false;
    _IsPcMovingBack = false;
}

// A friend of the detector, which lets it register the private push state along with the public
// references.
struct GuardDetectorDescription {
    static void Describe(vg::TypeBuilder<GuardDetector>& t) {
        t.Field("GuardScript", &GuardDetector::GuardScript);
        t.Field("PCMover", &GuardDetector::PCMover);
        t.Field("GuardMover", &GuardDetector::GuardMover);
        t.Field("PCAnimator", &GuardDetector::PCAnimator);
        t.Field("GuardAnimator", &GuardDetector::GuardAnimator);
        t.Field("_IsPcMovingBack", &GuardDetector::_IsPcMovingBack);
        t.Field("_HeroSpeed", &GuardDetector::_HeroSpeed);
        t.Field("_GuardSpeed", &GuardDetector::_GuardSpeed);
    }
};

VG_COMPONENT(GuardDetector, vg::Component) { GuardDetectorDescription::Describe(t); }

}  // namespace veldgrim
