/*
 * Bundles references to the hero's animator, mover and other components behind getters, so that
 * callers need neither the object layout nor a search per component. The class itself assigns none
 * of the references; its befriended description struct exposes them as registered fields. A getter
 * returns what the reference holds, so callers check for null.
 */
#pragma once
// One place from which any script reaches the hero's components.
#include "engine/core/ref.hpp"
#include "game/core/singletons/singletons.hpp"

namespace vg {
class Animator;
}

namespace veldgrim {

// Declarations suffice for references and pointers; code that calls into a component includes its
// header.
class ChlopekMovementEnable;
class ChlopekSounds;
class ChlopekThrowStuff;
class ChlopekUseItemWithAnimation;
class IdleAnimsScript;
class PathMover;

class PlayerCharacter : public SceneSingleton<PlayerCharacter> {
  public:
    // The hero of the loaded scenes, without making one up when there is none.
    static PlayerCharacter* Find(vg::World& world);

    vg::Animator* Animator() const { return _Animator.Get(); }
    ChlopekMovementEnable* Movement() const { return _Movement.Get(); }
    ChlopekSounds* Sounds() const { return _Sounds.Get(); }
    ChlopekThrowStuff* Throw() const { return _Throw.Get(); }
    ChlopekUseItemWithAnimation* UseItemWithAnimation() const {
        return _UseItemWithAnimation.Get();
    }
    IdleAnimsScript* IdleAnimations() const { return _IdleAnimations.Get(); }
    // The getter's name hides the class inside this scope, hence the qualified type.
    veldgrim::PathMover* PathMover() const { return _PathMover.Get(); }

  private:
    friend struct PlayerCharacterDescription;
    vg::Ref<vg::Animator> _Animator;
    vg::Ref<ChlopekMovementEnable> _Movement;
    vg::Ref<ChlopekSounds> _Sounds;
    vg::Ref<ChlopekThrowStuff> _Throw;
    vg::Ref<ChlopekUseItemWithAnimation> _UseItemWithAnimation;
    vg::Ref<IdleAnimsScript> _IdleAnimations;
    vg::Ref<veldgrim::PathMover> _PathMover;
};

}  // namespace veldgrim
