/*
 * Sets an animator integer to a random pose at a steady interval, counting frame time in Update.
 * The derived types reuse this timing.
 */
#include "game/scenes/characters/random_animator_int.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"

namespace veldgrim {

vg::Animator* RandomAnimatorInt::MyAnimator() const {
    return GetComponentInChildren<vg::Animator>();
}

// Only the first wait is random, which keeps several creatures from changing pose together: a rate
// of 4 and a random value of 0.25 give 1 second, then 4 each time.
void RandomAnimatorInt::Start() { _Delay = RandRate * GetWorld().App().RandomValue(); }

void RandomAnimatorInt::Update() {
    _Counter += GetWorld().GetTime().deltaTime;
    if (_Counter < _Delay) return;
    _Counter = 0;
    _Delay = RandRate;
    if (vg::Animator* animator = MyAnimator())
        animator->SetInteger(Parameter(), GetWorld().App().RandomRange(0, kPoses));
}

// Restarting the counter lets the given pose last for the whole current delay.
void RandomAnimatorInt::ResetTo(int value) {
    _Counter = 0;
    if (vg::Animator* animator = MyAnimator()) animator->SetInteger(Parameter(), value);
}

void BugRandomer::Die() {
    if (vg::Animator* animator = MyAnimator()) animator->SetTrigger("Die");
}

VG_COMPONENT(RandomAnimatorInt, vg::Component) {
    t.Field("RandRate", &RandomAnimatorInt::RandRate);
}
VG_COMPONENT(BirdHeadRandomizer, RandomAnimatorInt) {}
VG_COMPONENT(BugRandomer, RandomAnimatorInt) { t.Method("Die", &BugRandomer::Die); }

}  // namespace veldgrim
