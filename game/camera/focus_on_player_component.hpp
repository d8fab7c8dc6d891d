#pragma once
// Brings the hero into view when a scene starts. The camera steps towards him within one frame
// until he stands inside the view, then the routine waits a frame and ends; the camera never
// chases him afterwards.
#include "engine/core/routine.hpp"

namespace veldgrim {

class SideScrollerCameraBehaviour;

class FocusOnPlayerComponent {
  public:
    explicit FocusOnPlayerComponent(SideScrollerCameraBehaviour& camera) : _Camera(&camera) {}

    // Stops a focus routine that may still run and starts a new one on the camera.
    void ImmediateFocus();
    bool IsFocusing() const { return _FocusCoroutine.IsRunning(); }

  private:
    vg::Routine Focus();

    // The owner: this object lives and dies with it.
    SideScrollerCameraBehaviour* _Camera;
    vg::RoutineHandle _FocusCoroutine;
};

}  // namespace veldgrim
