/*
 * Turns the bowls' weights into a clock value and rotates a hand to it, leaving the comparison
 * with the target until a hand's tween completes. Start() prepares the hours and both hands; later
 * UpdateClock() calls recompute from the start hour. A match marks the scale, drops the weight if
 * there is one, then breaks the clock and shows the way on.
 */
#include "game/scenes/keys/klucze_scene_logic.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/fields.hpp"
#include "engine/tween/object_tweens.hpp"
#include "game/puzzles/weights/bowl_script.hpp"
#include "game/puzzles/weights/scale_controller.hpp"

namespace veldgrim {

namespace {
constexpr float kHoursPerTurn = 12;
constexpr float kDegreesPerHour = 30;
constexpr float kFinalHandTurn = 0.5f;
constexpr float kMovableHandTurn = 1.0f;
constexpr float kWeightDropHeight = -1;
constexpr float kWeightDrop = 0.5f;
}  // namespace

// For 18, fmod leaves 6, which gives -180 degrees, the same as for 6; 0 and 24 both give zero.
float KluczeSceneLogic::HandAngle(float value) {
    return -(std::fmod(value, kHoursPerTurn) * kDegreesPerHour);
}

void KluczeSceneLogic::Awake() { Instance.Reset(this); }

void KluczeSceneLogic::OnDestroy() {
    // Clears the shared reference only if it still names this object, so a late teardown cannot
    // wipe out a successor.
    if (Instance.Get() == this) Instance.Reset();
}

void KluczeSceneLogic::Start() {
    // Clamped before SetClockHands() reads the hours; this also rules out 24 as a target.
    StartClockValue = std::clamp(StartClockValue, 0.0f, 23.0f);
    FinalClockValue = std::clamp(FinalClockValue, 0.0f, 23.0f);
    if (FreedWayGO) FreedWayGO->SetActive(false);
    SetClockHands();
}

void KluczeSceneLogic::SetClockHands() {
    RotateClockHand(FinalClockHandGO.Get(), FinalClockValue, kFinalHandTurn);
    _CurrentClockValue = 0;
    UpdateClock();
}

void KluczeSceneLogic::UpdateClock() {
    float value = StartClockValue;
    // Stops at the shorter list, so a bowl without a factor adds nothing. With factors 3 and 2, a
    // start of 10 and weights 2 and 1 give 10 + 6 + 2 = 18.
    for (size_t i = 0; i < BowlList.size() && i < bowlWeightMods.size(); ++i)
        if (const BowlScript* bowl = BowlList[i].Get())
            value += bowl->CurrentBowlWeight() * bowlWeightMods[i];
    // One day is added or taken off at most once: -3 becomes 21, 27 becomes 3, and exactly 24
    // stays.
    if (value < 0)
        value += 24;
    else if (value > 24)
        value -= 24;
    // A tiny rounding residue becomes plain 0, because TryBreakClock() compares exactly.
    if (std::abs(value) < std::numeric_limits<float>::epsilon()) value = 0;
    _CurrentClockValue = value;
    RotateClockHand(MovableClockHandGO.Get(), value, kMovableHandTurn);
}

void KluczeSceneLogic::RotateClockHand(vg::SceneObject* target, float rotationValue,
                                       float duration) {
    if (!target) return;
    // Ends a turn still running, so that two tweens do not pull the hand at once when the weights
    // change midway.
    vg::Tweens::Kill(*target);
    // OutBack overshoots before it settles, so the check waits for the end of the turn. Either
    // hand may find the match, since stored values are compared, not angles.
    vg::Tweens::LocalRotate(*target, {0, 0, HandAngle(rotationValue)}, duration)
        .SetEase(vg::Ease::OutBack)
        .OnComplete([this] { TryBreakClock(); });
}

void KluczeSceneLogic::TryBreakClock() {
    ScaleController* scale = ScaleControllerObj.Get();
    // An exact match only: 24 shows twelve o'clock like 0 but is another hour.
    if (_CurrentClockValue != FinalClockValue || (scale && scale->IsReadyToDestroy)) return;
    if (scale) {
        scale->IsReadyToDestroy = true;
        scale->RefreshWeight(false);
    }
    // Runs at once without a weight, otherwise after its drop, which is why the scale is looked up
    // again here.
    auto broken = [this] {
        if (ScaleController* s = ScaleControllerObj.Get()) s->DestroyClock();
        if (FreedWayGO) FreedWayGO->SetActive(true);
    };
    if (vg::SceneObject* weight = WeightGO.Get())
        vg::Tweens::LocalMoveY(*weight, kWeightDropHeight, kWeightDrop)
            .SetEase(vg::Ease::InCubic)
            .OnComplete(broken);
    else
        broken();
}

// Being a friend lets it register the private _CurrentClockValue beside the public fields.
struct KluczeSceneLogicDescription {
    static void Describe(vg::TypeBuilder<KluczeSceneLogic>& t) {
        using C = KluczeSceneLogic;
        t.Field("StartClockValue", &C::StartClockValue);
        t.Field("FinalClockValue", &C::FinalClockValue);
        t.Field("BowlWeight", &C::BowlWeight);
        t.Field("WhiteEggWeight", &C::WhiteEggWeight);
        t.Field("BlackEggWeight", &C::BlackEggWeight);
        t.Field("bowlWeightMods", &C::bowlWeightMods);
        t.Field("BowlList", &C::BowlList);
        t.Field("WeightGO", &C::WeightGO);
        t.Field("MovableClockHandGO", &C::MovableClockHandGO);
        t.Field("FinalClockHandGO", &C::FinalClockHandGO);
        t.Field("ScaleControllerObj", &C::ScaleControllerObj);
        t.Field("FreedWayGO", &C::FreedWayGO);
        t.Field("_CurrentClockValue", &C::_CurrentClockValue);
        t.Method("UpdateClock", &C::UpdateClock);
        t.Method("SetClockHands", &C::SetClockHands);
    }
};

VG_COMPONENT(KluczeSceneLogic, vg::Component) { KluczeSceneLogicDescription::Describe(t); }

}  // namespace veldgrim
