#pragma once
// The fade animations of the camera cuts read their speed from one animator parameter.
namespace vg {
class Component;
}  // namespace vg

namespace veldgrim {

// Sets "SwitchSpeedVariable" on the animator next to `host`, when it has one.
void SetSwitchSpeed(const vg::Component& host, float multiplier);

}  // namespace veldgrim
