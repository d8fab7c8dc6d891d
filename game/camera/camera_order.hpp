#pragma once
// Execution orders of the camera's after-frame passes: everything that moves the camera in its
// late update (swipes) runs before the clamp, and what follows the view runs after it.
namespace veldgrim {

inline constexpr int kCameraClampOrder = 20000;
inline constexpr int kAfterCameraClampOrder = 20100;

}  // namespace veldgrim
