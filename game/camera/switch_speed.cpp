/*
 * Passes a speed multiplier to the animator as a float parameter; a host without an animator is
 * left alone.
 */
#include "game/camera/switch_speed.hpp"

#include "engine/anim/animator.hpp"

namespace veldgrim {

void SetSwitchSpeed(const vg::Component& host, float multiplier) {
    if (vg::Animator* animator = host.GetComponent<vg::Animator>())
        animator->SetFloat("SwitchSpeedVariable", multiplier);
}

}  // namespace veldgrim
