#pragma once
// The drawbridge over the chasm, hung from three chains: every weight hung lifts it, and each
// chain tips it its own way and by its own amount. Lifted by three weights or more whose pulls
// cancel, it swings level at the brink and opens the way across.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "game/puzzles/drawbridge/chains.hpp"

namespace vg {
class Collider2D;
}  // namespace vg

namespace veldgrim {

class Edge;

class DrawBridge : public vg::Component {
  public:
    static constexpr const char* kOpenSound = "OpenBridgeSound";
    static constexpr float _MinRotationZ = 10;
    static constexpr float _MaxRotationZ = 155;
    static constexpr int _MaxRotationVal = 9;
    static constexpr int _MinRotationVal = -12;
    static constexpr int kMaxHeightVal = 3;
    static constexpr float kLevelAngle = 90;
    static constexpr float kRiseTime = 1.5f;
    static constexpr float kTiltTime = 0.75f;

    vg::Ref<Edge> finalEdge;
    vg::Ref<vg::SceneObject> BridgeContainerGO;  // tilts
    vg::Ref<vg::SceneObject> BridgeGO;           // rises and falls
    vg::Ref<Chains> ChainsObj;
    std::vector<vg::Ref<vg::Collider2D>> CollidersToDisable;

    // The local y of the bridge for a height value 0..3.
    static float HeightOf(int value);
    // The tilt angle for a tilt value, in degrees.
    static float AngleOf(int value);

    void OnChainUpdateEvHandler();
    // Store and return the height (a local y) and the tilt angle for the grid.
    float CalculateBridgePosition(const Chains::Grid& grid);
    float CalculateBridgeRotation(const Chains::Grid& grid);
    // Level (tilt value 0) and lifted by three weights or more.
    bool CheckWinCondition() const;
    void OpenBridge();
    void CloseBridge();

    float BridgeRotationZ() const { return _BridgeRotationZ; }
    float BridgeHeight() const { return _BridgePosX; }
    int LastPosVal() const { return _LastPosVal; }
    int LastRotVal() const { return _LastRotVal; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend struct DrawBridgeDescription;

    float _BridgeRotationZ = kLevelAngle;
    float _BridgePosX = 0;
    int _LastPosVal = 0;
    int _LastRotVal = 0;
    vg::Event<>::Id _Handler = 0;
};

}  // namespace veldgrim
