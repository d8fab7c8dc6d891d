#pragma once
// The symbol lock box by a door: its columns all showing their targets solve it once; then the
// close-up closes for good, the box's latch springs and the door opens and takes taps.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/puzzles/locks/symbol_script.hpp"

namespace vg {
class Animator;
class Collider2D;
}  // namespace vg

namespace veldgrim {

class LockController;
class MinisceneStarter;

class SymbolBoxCheck : public vg::Component, public SymbolMechanism {
  public:
    static constexpr const char* kSound = "LockerSound";
    static constexpr const char* kDoorSound = "GateOpenSound";
    static constexpr const char* kOpenTrigger = "Open";
    // The solved signs stay in view a moment, and the tap that solved it ends inside the close-up.
    static constexpr float kCloseDelay = 0.5f;

    std::vector<vg::Ref<SymbolScript>> Columns;
    vg::Ref<MinisceneStarter> Starter;
    vg::Ref<LockController> Latch;
    vg::Ref<vg::Animator> Door;
    vg::Ref<vg::Collider2D> DoorArea;

    // Every column shows its target.
    bool Finish() const override;
    bool Opened() const { return _Opened; }

    void Update() override;
    void CloseBox();

  private:
    bool _Opened = false;
};

}  // namespace veldgrim
