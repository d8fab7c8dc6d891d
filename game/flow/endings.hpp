#pragma once
// The two endings of the last scene. The hero drinks the potion before the mirror: with the true
// ending earned the scene darkens and the companion struggles until the true finish; without it
// the mirror breaks and the fake finish follows. Each ending unlocks its achievement, sends the
// companion to its end point and runs the scene's finish in ending mode.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/flow/flow_links.hpp"

namespace veldgrim {

class Edge;
class FinishScript;
class BlackOutOnEndChosen;

// The companion is driven by name (its Struggle, EndStruggle, GoToTrueFinish, GoToFakeFinish).
bool CallCompanion(const vg::Ref<vg::Component>& companion, const char* method);

// Reads the true-ending flag from whichever component implements it.
bool TrueEndingEarned(const vg::Ref<vg::Component>& source);

class FakeFinishFinal : public vg::Component {
  public:
    static constexpr float kEndingWalkSpeed = 1.5f;

    vg::Ref<vg::Component> ZulaController;
    vg::Ref<FinishScript> Finish;
    float ZulaDelay = 0;

    void BadEnding();
    void GoodEnding();
    bool Finished() const { return _Finished; }
    bool TrueEnd() const { return _TrueEnd; }

    void Update() override;

  private:
    friend struct FakeFinishFinalDescription;
    void Reach(bool trueEnd);

    bool _Finished = false;
    bool _TrueEnd = false;
};

class EndingChoice : public vg::Component {
  public:
    vg::Ref<FakeFinishFinal> FakeEnding;
    vg::Ref<vg::Component> ChosenEnding;  // implements TrueEndingSource

    void EndingChosen();
    void GetArtemisia();
};

class TrueEndMirror : public vg::Component {
  public:
    vg::Ref<vg::Component> ZulaController;
    vg::Ref<FakeFinishFinal> TrueEnding;
    float DramaDelay = 0;

    void AddDramaTrueEnd() { _DramaTimerOn = true; }
    void TrueEndingReached();
    bool DramaTimerOn() const { return _DramaTimerOn; }

    void Update() override;

  private:
    friend struct TrueEndMirrorDescription;
    bool _DramaTimerOn = false;
};

class FakeEndMirror : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> MirrorWhole;
    vg::Ref<vg::Component> PickupCheck;  // implements TrueEndingSource
    vg::Ref<Edge> EdgeToActivate;
    vg::Ref<Edge> EdgeToDeactivate;
    vg::Ref<vg::SceneObject> MirrorMask;
    vg::Ref<vg::SceneObject> BlackOutEverything;
    float TimerUntilBreak = 0;

    void DrankThePotion();
    bool BreakTimerOn() const { return _TimerOn; }

    void Start() override;
    void Update() override;

  private:
    friend struct FakeEndMirrorDescription;
    vg::Ref<TrueEndMirror> _TrueEnd;
    bool _TimerOn = false;
};

// Holds the true-ending flag where the collectables check is not in the scene (the placeholder
// last scene); a button of that scene sets it.
class TrueEndingFlag : public vg::Component, public TrueEndingSource {
  public:
    bool Chosen = false;

    bool TrueEndingChosen() const override { return Chosen; }
    void Choose() { Chosen = true; }
};

}  // namespace veldgrim
