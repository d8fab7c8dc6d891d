#pragma once
// What the swipe tutorial needs of subsystems that later issues build. Their classes implement
// these interfaces; until one does, the tutorial finds no implementer and says so.
namespace vg {
class SceneObject;
}  // namespace vg

namespace veldgrim {

// The side-scrolling camera's innermost limits. Implemented by SideScrollerCameraBehaviour
// (issue "Camera and screen"), on the main camera's object next to its vg::Camera; its after-frame
// clamp keeps the tutorial's slide within the limits.
class CameraScrollLimits {
  public:
    virtual ~CameraScrollLimits() = default;
    // The largest x among the active left markers; the lowest float without one.
    virtual float RightmostLeftBoundary() const = 0;
    // The smallest x among the active right markers; the highest float without one.
    virtual float LeftmostRightBoundary() const = 0;
};

// The in-game pause panel: while it is shown the tutorial stands still. Implemented by the UI
// controller (issue "User interface") once it has its panels.
class PausePanelOwner {
  public:
    virtual ~PausePanelOwner() = default;
    virtual vg::SceneObject* PausePanelObject() const = 0;
};

}  // namespace veldgrim
