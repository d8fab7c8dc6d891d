/*
 * Switches a ladder between placed and carried. Use flips IsPlaced and the edge at once, then
 * ignores flips until Update has counted out _UseDelay. The item moves separately: Use gives it
 * back on taking down, while ShowSprites consumes it on setting up. Update also copies the state
 * to the ClickableItem that Start looked up, so Start has to run first.
 */
#include "game/scenes/props/ladders_script.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/interaction/interactive_highlight.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"

namespace veldgrim {

bool LaddersScript::IsActive() const {
    // A placed ladder needs no selected item, since the tap takes it down.
    return UsableItem::IsActive() && (IsPlaced || Selected(ItemName));
}

void LaddersScript::Start() {
    // Only fires the trigger; IsPlaced and the edge keep their configured values.
    if (IsStarting) FireOn(&Object(), "Used");
    _Clickable.Reset(GetComponent<ClickableItem>());
}

void LaddersScript::Use() {
    // IsPlaced still holds the state before the tap here, so true means the ladder is being picked
    // up. An ordinary ladder uses AnimType in both directions.
    const std::string trigger = IsCliffyLadder ? (IsPlaced ? "LadderPick" : "LadderPut") : AnimType;
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) {
        usage->ItemToUse.Reset(&Object());
        usage->SoundToPlay.Reset(SceneObjectNamed(IsPlaced ? AnimSoundPick : AnimSound));
    }
    // With _UseDelay at 2, a tap one second after the last flip stops here and the ladder stays as
    // it is.
    if (_DelayUse) return;
    _DelayUse = true;
    _TimerOfDelay = 0.0f;
    if (IsPlaced) {
        SetWay(MyEdge, false);
        IsPlaced = false;
        Give(ItemName);
        FireHeroTrigger(trigger);
    } else {
        FireHeroTrigger(trigger);
        IsPlaced = true;
        SetWay(MyEdge, true);
    }
}

void LaddersScript::Update() {
    if (_DelayUse) {
        _TimerOfDelay += GetWorld().GetTime().deltaTime;
        // Game time is summed per frame, so the delay ends on the first frame that reaches
        // _UseDelay; frames of 0.5 seconds end a delay of 2 on the fourth.
        if (_TimerOfDelay >= _UseDelay) _DelayUse = false;
    }
    if (ClickableItem* clickable = _Clickable.Get()) {
        // Set every frame and always opposite: a placed ladder can be picked up, a missing one
        // asks for an item to combine.
        clickable->PickUp = IsPlaced;
        clickable->Combine = !IsPlaced;
    }
}

void LaddersScript::ShowParts(bool visible) {
    // AllowGhosting leaves the ladder's own sprite as it is, but the highlights below still follow
    // visible.
    if (!AllowGhosting)
        if (auto* sprite = GetComponent<vg::SpriteRenderer>()) sprite->SetEnabled(visible);
    for (InteractiveHighlight* part : Object().GetComponentsInChildren<InteractiveHighlight>())
        part->SetIsVisible(visible);
}

void LaddersScript::ShowSprites() {
    ShowParts(true);
    Consume(ItemName, false);
}

void LaddersScript::HideSprites() { ShowParts(false); }

void LaddersScript::SetSprite() {
    auto* carried =
        ChlopekLadderObject ? ChlopekLadderObject->GetComponent<vg::SpriteRenderer>() : nullptr;
    // HasDifferentSprite alone decides; an empty DifferentSprite does not fall back to
    // LadderSprite.
    if (carried) carried->Sprite = HasDifferentSprite ? DifferentSprite : LadderSprite;
}

struct LaddersScriptDescription {
    static void Describe(vg::TypeBuilder<LaddersScript>& t) {
        using C = LaddersScript;
        t.Field("AnimType", &C::AnimType);
        t.Field("ItemName", &C::ItemName);
        t.Field("IsPlaced", &C::IsPlaced);
        t.Field("MyEdge", &C::MyEdge);
        t.Field("IsStarting", &C::IsStarting);
        t.Field("AllowGhosting", &C::AllowGhosting);
        t.Field("AnimSound", &C::AnimSound);
        t.Field("AnimSoundPick", &C::AnimSoundPick);
        t.Field("IsCliffyLadder", &C::IsCliffyLadder);
        t.Field("ChlopekLadderObject", &C::ChlopekLadderObject);
        t.Field("LadderSprite", &C::LadderSprite);
        t.Field("DifferentSprite", &C::DifferentSprite);
        t.Field("HasDifferentSprite", &C::HasDifferentSprite);
        t.Field("_DelayUse", &C::_DelayUse);
        t.Field("_UseDelay", &C::_UseDelay);
        t.Field("_TimerOfDelay", &C::_TimerOfDelay);
        t.Method("Use", &C::Use);
        t.Method("ShowSprites", &C::ShowSprites);
        t.Method("HideSprites", &C::HideSprites);
        t.Method("SetSprite", &C::SetSprite);
        // The hero's usage component asks for it by this name.
        t.Method("SwitchSprite", &C::SetSprite);
    }
};

VG_COMPONENT(LaddersScript, UsableItem) { LaddersScriptDescription::Describe(t); }

}  // namespace veldgrim
