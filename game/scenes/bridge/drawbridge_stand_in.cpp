/*
 * Lowers or raises the deck by the sum of the weights on the listed chains. Chain's update event
 * leads to OnChainsChanged, which acts only when the sum crosses WeightsToLower. _Lowered
 * remembers which side it is on, and OnEnable sets the deck and the edge from it.
 */
#include "game/scenes/bridge/drawbridge_stand_in.hpp"

#include "engine/core/fields.hpp"
#include "engine/tween/object_tweens.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/puzzles/weights/chain.hpp"
#include "game/walking/graph/edge.hpp"

namespace veldgrim {

void DrawbridgeStandIn::OnEnable() {
    _Handler = Chain::OnChainUpdateEv.Add([this] { OnChainsChanged(); });
    // Edge and deck are put straight into the remembered state, with no tween and no sound.
    if (Edge* edge = BridgeEdge.Get()) edge->IsActive = _Lowered;
    if (vg::SceneObject* deck = Deck.Get())
        deck->GetTransform().SetLocalEulerAngles({0, 0, _Lowered ? 0.0f : RaisedAngle});
}

void DrawbridgeStandIn::OnDisable() {
    if (_Handler) Chain::OnChainUpdateEv.Remove(_Handler);
    _Handler = 0;
}

void DrawbridgeStandIn::OnChainsChanged() {
    int weights = 0;
    for (const vg::Ref<Chain>& chain : Chains)
        if (chain) weights += chain->weightAmount;
    // With a limit of 3, chains holding 2 and 1 lower the deck, while 1 and 1 leave it up.
    const bool lowered = weights >= WeightsToLower;
    if (lowered == _Lowered) return;
    _Lowered = lowered;
    // The edge follows at once, before the deck has finished turning.
    if (Edge* edge = BridgeEdge.Get()) edge->IsActive = lowered;
    if (vg::SceneObject* deck = Deck.Get()) {
        // A turn still running the other way must not go on writing the angle.
        vg::Tweens::Kill(*deck);
        vg::Tweens::LocalRotate(*deck, {0, 0, lowered ? 0.0f : RaisedAngle}, TurnTime)
            .SetEase(vg::Ease::InOutCubic);
    }
    AudioController::MakeSound(kSound);
}

struct DrawbridgeStandInDescription {
    static void Describe(vg::TypeBuilder<DrawbridgeStandIn>& t) {
        using C = DrawbridgeStandIn;
        t.Field("Chains", &C::Chains);
        t.Field("WeightsToLower", &C::WeightsToLower);
        t.Field("Deck", &C::Deck);
        t.Field("BridgeEdge", &C::BridgeEdge);
        t.Field("RaisedAngle", &C::RaisedAngle);
        t.Field("TurnTime", &C::TurnTime);
        t.Field("_Lowered", &C::_Lowered);
    }
};

VG_COMPONENT(DrawbridgeStandIn, vg::Component) { DrawbridgeStandInDescription::Describe(t); }

}  // namespace veldgrim
