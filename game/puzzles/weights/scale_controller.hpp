#pragma once
// The balance under the clock: it tilts by the load on each side, and when the clock breaks it
// shows the cracks, locks every bowl and closes its close-up.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Animator;
}  // namespace vg

namespace veldgrim {

class BowlScript;
class MinisceneStarter;

struct Bowls {
    vg::Ref<BowlScript> Bowl;
    float Weight = 0;  // for the balance
    bool MonoChroma = true;
};

class ScaleController : public vg::Component {
  public:
    static constexpr const char* kCracks[] = {"Crack0", "Crack1"};
    static constexpr const char* kBreakSound = "BreakClockSound";

    float TotalWeight = 0;     // right side minus left side
    float AbsoluteWeight = 0;  // both sides together
    vg::Ref<vg::Animator> ScaleAnim;
    vg::Ref<MinisceneStarter> Starter;
    std::vector<Bowls> LeftBowls;
    std::vector<Bowls> RightBowls;
    // The clock is breaking: the bowls ignore taps.
    bool IsReadyToDestroy = false;

    void RefreshWeight(bool clear);
    void DestroyClock();
};

}  // namespace veldgrim
