/*
 * Turns the chains' grid into a height and a tilt and moves the bridge there. While enabled, the
 * component listens to the shared chain event; its handler reads a fresh grid, stores the two
 * clamped sums, starts the tweens and then opens or closes the way. The win check looks at the
 * stored sums alone, so both calculations must run before it.
 */
#include "game/puzzles/drawbridge/draw_bridge.hpp"

#include <algorithm>
#include <array>

#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/tween/object_tweens.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/core/helpers/game_log.hpp"
#include "game/puzzles/weights/chain.hpp"
#include "game/walking/graph/edge.hpp"

namespace veldgrim {

namespace {
constexpr std::array<float, DrawBridge::kMaxHeightVal + 1> kHeights = {-2.0f, -1.33f, -0.66f,
                                                                       -0.33f};

// Ending the running tween first keeps two from pulling at the same object when weights change
// mid-move, and lets OpenBridge override a move started moments before.
void TweenHeight(vg::SceneObject* bridge, float y) {
    if (!bridge) return;
    vg::Tweens::Kill(*bridge);
    vg::Tweens::LocalMoveY(*bridge, y, DrawBridge::kRiseTime).SetEase(vg::Ease::InOutQuad);
}

void TweenTilt(vg::SceneObject* container, float angle) {
    if (!container) return;
    vg::Tweens::Kill(*container);
    vg::Tweens::LocalRotate(*container, {0, 0, angle}, DrawBridge::kTiltTime)
        .SetEase(vg::Ease::InOutQuad);
}
}  // namespace

float DrawBridge::HeightOf(int value) {
    return kHeights[static_cast<size_t>(std::clamp(value, 0, kMaxHeightVal))];
}

float DrawBridge::AngleOf(int value) {
    // 145 degrees over 21 tilt values is about 6.9 degrees a step, counted from level: value 3
    // gives about 110.7, value 0 exactly 90.
    constexpr float kDegreesPerValue =
        (_MaxRotationZ - _MinRotationZ) / static_cast<float>(_MaxRotationVal - _MinRotationVal);
    return static_cast<float>(value) * kDegreesPerValue + kLevelAngle;
}

void DrawBridge::OnEnable() {
    _Handler = Chain::OnChainUpdateEv.Add([this] { OnChainUpdateEvHandler(); });
}

void DrawBridge::OnDisable() {
    // The callback holds a bare `this`, so it must leave the event before the component goes; id 0
    // stands for not subscribed.
    if (_Handler) Chain::OnChainUpdateEv.Remove(_Handler);
    _Handler = 0;
}

float DrawBridge::CalculateBridgePosition(const Chains::Grid& grid) {
    int h = 0;
    for (const auto& row : grid)
        h += row[Chains::kHeight] * row[Chains::kWeights];
    _LastPosVal = std::clamp(h, 0, kMaxHeightVal);
    _BridgePosX = HeightOf(_LastPosVal);
    return _BridgePosX;
}

float DrawBridge::CalculateBridgeRotation(const Chains::Grid& grid) {
    int r = 0;
    for (const auto& row : grid)
        r += row[Chains::kTilt] * row[Chains::kWeights];
    // Clamped after summing, so opposite pulls can still cancel: loads 4, 3, 0 give 12 - 12 = 0.
    // As 0 lies inside the limits, clamping never makes a tilted bridge count as level.
    _LastRotVal = std::clamp(r, _MinRotationVal, _MaxRotationVal);
    _BridgeRotationZ = AngleOf(_LastRotVal);
    return _BridgeRotationZ;
}

bool DrawBridge::CheckWinCondition() const {
    // Loads 0, 1, 2 win: the tilt is -4 + 4 = 0 and the height 1 + 2 = 3.
    return _LastRotVal == 0 && _LastPosVal == kMaxHeightVal;
}

void DrawBridge::OnChainUpdateEvHandler() {
    Chains* chains = ChainsObj.Get();
    if (!chains) return;
    const Chains::Grid grid = chains->GetChainData();
    TweenHeight(BridgeGO.Get(), CalculateBridgePosition(grid));
    const float angle = CalculateBridgeRotation(grid);
    // An opening then replaces both tweens with its swing to level at the brink.
    TweenTilt(BridgeContainerGO.Get(), angle);
    if (CheckWinCondition())
        OpenBridge();
    else
        CloseBridge();
}

void DrawBridge::OpenBridge() {
    Log::Print("Open Bridge", &Object());
    AudioController::MakeSound(kOpenSound);
    // The open position, y 0, lies above the highest entry of kHeights; _BridgePosX keeps the
    // -0.33 computed for the grid.
    TweenHeight(BridgeGO.Get(), 0);
    TweenTilt(BridgeContainerGO.Get(), kLevelAngle);
    if (Edge* edge = finalEdge.Get()) edge->IsActive = true;
    for (const vg::Ref<vg::Collider2D>& area : CollidersToDisable)
        if (area) area->SetEnabled(false);
}

// Runs after a chain update that does not win, so an opened way shuts again once the balance is
// lost; the handler has already started the movement.
void DrawBridge::CloseBridge() {
    Log::Print("Close Bridge", &Object());
    if (Edge* edge = finalEdge.Get()) edge->IsActive = false;
}

struct DrawBridgeDescription {
    static void Describe(vg::TypeBuilder<DrawBridge>& t) {
        using C = DrawBridge;
        t.Field("finalEdge", &C::finalEdge);
        t.Field("BridgeContainerGO", &C::BridgeContainerGO);
        t.Field("BridgeGO", &C::BridgeGO);
        t.Field("ChainsObj", &C::ChainsObj);
        t.Field("CollidersToDisable", &C::CollidersToDisable);
        t.Field("_BridgeRotationZ", &C::_BridgeRotationZ);
        t.Field("_BridgePosX", &C::_BridgePosX);
        t.Field("_LastPosVal", &C::_LastPosVal);
        t.Field("_LastRotVal", &C::_LastRotVal);
        t.Method("OpenBridge", &C::OpenBridge);
        t.Method("CloseBridge", &C::CloseBridge);
    }
};

VG_COMPONENT(DrawBridge, vg::Component) { DrawBridgeDescription::Describe(t); }

}  // namespace veldgrim
