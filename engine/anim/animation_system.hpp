#pragma once
// The world's animators, advanced once a frame in the Animate phase (after routines and
// delayed calls, before tweens), in the order they woke up.
#include <vector>

#include "engine/core/ref.hpp"

namespace vg {

class World;
class Animator;

class AnimationSystem {
  public:
    explicit AnimationSystem(World& world);
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // Installs the service (and its frame hook) on first use.
    static AnimationSystem& Of(World& world);

    void Track(Animator& animator);
    // The Animate hook: every active, enabled animator takes one frame.
    void Step();

  private:
    World& world_;
    int hook_ = 0;
    std::vector<Ref<Animator>> animators_;
};

}  // namespace vg
