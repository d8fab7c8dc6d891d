#pragma once
// Small locks: an animated lock that toggles between two positions, and the lock box whose
// animation closes the fish octagram and opens the shackles.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class LockController : public vg::Component {
  public:
    static constexpr const char* kPosition = "Position";

    int LockState = 10;
    int OriginalState = 0;
    bool RefreshLock = false;
    bool TestMove = false;

    // 0 ↔ 1; any other position goes to 0.
    void Move();
    void RestartLock();

    void Update() override;
};

class LockBox : public vg::Component {
  public:
    // The fish octagram's starter and the shackles, called by their method names so that the lock
    // box needs neither type.
    vg::Ref<vg::Component> StartEvent;
    vg::Ref<vg::Component> Shackle;

    // An animation event.
    void SetEvent();
};

}  // namespace veldgrim
