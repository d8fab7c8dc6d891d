/*
 * Keeps the count of stone weights lying in the stock and lets a tap move one between the stock
 * and the hero's hands. The carry flag of MostSceneLogic picks the direction. The count changes at
 * the tap, while the pictures follow only when Refresh is called, which the scene logic does as
 * the weight joins or leaves the hand.
 */
#include "game/puzzles/weights/weight_stack.hpp"

#include "engine/core/fields.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/puzzles/weights/clickable_role.hpp"
#include "game/scenes/bridge/most_scene_logic.hpp"

namespace veldgrim {

void WeightStack::Awake() { Instance.Reset(this); }

void WeightStack::OnDestroy() {
    // A newer stack may already have taken Instance, and its entry must survive the end of this
    // one.
    if (Instance.Get() == this) Instance.Reset();
}

void WeightStack::Start() {
    _CurrentWeightsAmount = kStartAmount;
    _Clickable.Reset(GetComponent<ClickableItem>());
    Refresh();
}

void WeightStack::Use() {
    UsableItem::Use();
    if (MostSceneLogic::IsPlayerCarriesWeight) {
        TryAddElement();
    } else if (TryRemoveElement()) {
        AudioController::MakeSound("ItemGrabSound");
    }
}

bool WeightStack::TryAddElement() {
    // A full stock takes nothing: the count stays at 3 and the hero goes on carrying.
    if (_CurrentWeightsAmount >= _StackCapacity) return false;
    ++_CurrentWeightsAmount;
    if (MostSceneLogic* logic = MostSceneLogic::Instance.Get()) logic->DropWeightToStock();
    return true;
}

bool WeightStack::TryRemoveElement() {
    if (_CurrentWeightsAmount <= 0) return false;
    --_CurrentWeightsAmount;
    if (MostSceneLogic* logic = MostSceneLogic::Instance.Get()) logic->PickUpWeightFromStock();
    return true;
}

void WeightStack::Refresh() {
    for (size_t i = 0; i < stackElements.size(); ++i)
        if (vg::SpriteRenderer* picture = stackElements[i].Get()) {
            const int n = static_cast<int>(i);
            // With a count of 2, pictures 0 and 1 show and picture 2 is hidden.
            picture->SetEnabled(n < _CurrentWeightsAmount && n < _StackCapacity);
        }
}

void WeightStack::Update() {
    // The flag changes outside this class, so it is passed on at each update.
    SetCombineTarget(_Clickable.Get(), MostSceneLogic::IsPlayerCarriesWeight);
}

struct WeightStackDescription {
    static void Describe(vg::TypeBuilder<WeightStack>& t) {
        using C = WeightStack;
        t.Field("stackElements", &C::stackElements);
        t.Field("WeightPrefab", &C::WeightPrefab);
        t.Field("_CurrentWeightsAmount", &C::_CurrentWeightsAmount);
        t.Field("_Clickable", &C::_Clickable);
        t.Method("Use", &C::Use);
        t.Method("Refresh", &C::Refresh);
    }
};

VG_COMPONENT(WeightStack, UsableItem) { WeightStackDescription::Describe(t); }

}  // namespace veldgrim
