#pragma once
// An idle creature that picks a new pose now and then: every `RandRate` seconds (the first time
// after a random part of it) its animator int is set to a random value from 0 to 4.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Animator;
}

namespace veldgrim {

class RandomAnimatorInt : public vg::Component {
  public:
    static constexpr int kPoses = 5;

    float RandRate = 6;

    // Starts the wait again with the pose `value` (a fed bird's head, for one).
    void ResetTo(int value);
    int Counter() const { return static_cast<int>(_Counter); }

    void Start() override;
    void Update() override;

  protected:
    // The animator int this creature picks.
    virtual const char* Parameter() const = 0;
    vg::Animator* MyAnimator() const;

    float _Counter = 0;
    float _Delay = 0;
};

// A bird's head turning about ("AnimNumber").
class BirdHeadRandomizer : public RandomAnimatorInt {
  protected:
    const char* Parameter() const override { return "AnimNumber"; }
};

// A swarm of bugs changing its pattern ("BugSet").
class BugRandomer : public RandomAnimatorInt {
  public:
    // Fires "Die" on its sprite.
    void Die();

  protected:
    const char* Parameter() const override { return "BugSet"; }
};

}  // namespace veldgrim
