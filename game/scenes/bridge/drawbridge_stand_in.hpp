#pragma once
// STAND-IN for the chain-weight drawbridge, which replaces it: the deck comes down once the chains
// named here hold enough weights together, and goes up again when they lose them. Only the
// lowered deck opens its edge across the chasm.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class Chain;
class Edge;

class DrawbridgeStandIn : public vg::Component {
  public:
    static constexpr const char* kSound = "OpenBridgeSound";

    std::vector<vg::Ref<Chain>> Chains;
    int WeightsToLower = 3;
    vg::Ref<vg::SceneObject> Deck;
    vg::Ref<Edge> BridgeEdge;
    float RaisedAngle = -80;
    float TurnTime = 2;

    bool IsLowered() const { return _Lowered; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend struct DrawbridgeStandInDescription;
    void OnChainsChanged();

    bool _Lowered = false;
    vg::Event<>::Id _Handler = 0;
};

}  // namespace veldgrim
