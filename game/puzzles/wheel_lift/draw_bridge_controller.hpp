#pragma once
// The wheel lift: wheel turns ask it for a position 0..10 and it carries the lifted object there.
// A position below 0 bounces back up; one beyond 10 stops at 10 and then sends the lift back to 0
// with every wheel's turns given back. Reaching 10 exactly completes it for good.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class BridgeMover;
class WheelsController;

// The hero's action when turning a wheel, from this lift position up.
struct AnimationTrigger {
    int HeightLimit = 0;
    std::string TriggerName;
};

class DrawBridgeController : public vg::Component {
  public:
    static constexpr int kTopPosition = 10;
    static constexpr float kTravelTime = 3;
    static constexpr float _LerpSpeed = 3;

    int _CurrentPosition = 0;
    vg::Ref<WheelsController> _WheelsController;
    vg::Ref<BridgeMover> _BridgeMover;
    std::vector<AnimationTrigger> _AnimationTriggers;

    bool IsMoving() const { return _IsMoving; }
    bool IsCompleted() const { return _IsCompleted; }
    bool IsResetting() const { return _ResetPuzzle; }
    int LastPosition() const { return _LastPosition; }

    void UpdatePosition(int delta);
    void SetPosition(int value);
    std::string FindTriggerName() const;
    // The end of a travel.
    void BackToIdle();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend struct DrawBridgeControllerDescription;
    void HandleChange();

    bool _IsMoving = false;
    bool _IsAnimated = false;
    bool _ResetPuzzle = false;
    bool _IsCompleted = false;
    int _LastPosition = 0;
    vg::Event<>::Id _Arrival = 0;
};

}  // namespace veldgrim
