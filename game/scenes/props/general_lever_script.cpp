/*
 * Splits a lever pull between the tap and the named events that follow it. Use hands the lever to
 * the hero and clears the guards that let Switch and SideSwitch act once per pull. Switch changes
 * the edges and sets the animator triggers, EventHappen sends the message, and SideSwitch mirrors
 * the hero's stance. An IsActiveChecker on the same object replaces the lever's own condition, and
 * Use reports back to it through ItemUsed.
 */
#include "game/scenes/props/general_lever_script.hpp"

#include <utility>

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "game/camera/lever_camera_trigger.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/walking/graph/edge.hpp"

namespace veldgrim {

bool IsActiveChecker::IsActive() const {
    // RequiredItemName counts only while StopsCheckAfterItemUsed is set and ItemUsed is not; after
    // the first pull the base condition alone decides.
    if (StopsCheckAfterItemUsed && !ItemUsed)
        return UsableItem::IsActive() && Selected(RequiredItemName);
    return UsableItem::IsActive();
}

bool GeneralLeverScript::IsActive() const {
    if (const auto* checker = GetComponent<IsActiveChecker>()) return checker->IsActive();
    return UsableItem::IsActive();
}

void GeneralLeverScript::Use() {
    HandToHero(AnimType, SoundToPlay);
    // Nothing here refuses a pull without the handle; that is left to IsActive. When the handle is
    // selected it is consumed, and Combine is cleared.
    if (NeedsHandle && Selected(kHandle)) {
        Consume(kHandle);
        if (auto* clickable = GetComponent<ClickableItem>()) clickable->Combine = false;
    }
    if (auto* checker = GetComponent<IsActiveChecker>()) checker->ItemUsed = true;
    // Rearms both events for this pull. _SwitchedSides starts out true, so SideSwitch does nothing
    // before the first Use.
    _Done = false;
    _SwitchedSides = false;
    if (MovesCamera)
        if (LeverCameraTrigger* camera = CamTrigger.Get()) camera->TriggerCamera();
}

void GeneralLeverScript::Switch() {
    if (_Done) return;
    _Done = true;
    // This edge is toggled: if it starts closed, the first pull opens it and the second closes it.
    // EdgeToLock is instead closed by every pull.
    if (UnlocksAnEdge)
        if (Edge* way = EdgeToUnlock.Get()) way->IsActive = !way->IsActive;
    SetWay(EdgeToLock, false);
    // Comes after the edges, so a lever without a trigger still switches its ways.
    if (TriggerToSet.empty()) return;
    if (!AnimateMany) {
        if (vg::Animator* animator = ObjectToAnimate.Get()) animator->SetTrigger(TriggerToSet);
        return;
    }
    for (const auto& animator : ObjectsToAnimate)
        if (animator) animator->SetTrigger(TriggerToSet);
}

void GeneralLeverScript::EventHappen() {
    // Use doesn't clear this guard, so the message goes out once and not once per pull.
    // AlternativeEventHappen has no guard and sends at each call.
    if (_EventHappened) return;
    _EventHappened = true;
    AlternativeEventHappen();
}

void GeneralLeverScript::AlternativeEventHappen() {
    if (vg::SceneObject* receiver = ObjectToSendMessageTo.Get())
        receiver->SendMessage(MessageToSend);
}

void GeneralLeverScript::SideSwitch() {
    if (_SwitchedSides) return;
    _SwitchedSides = true;
    auto* clickable = GetComponent<ClickableItem>();
    if (!clickable) return;
    // The side below is picked after this swap: flags of left true and right false become false
    // and true, and MyGoTo moves to GoToLeft.
    std::swap(clickable->ForceLeftOrientation, clickable->ForceRightOrientation);
    if (!SwitchesGoTos) return;
    // Facing left he stands on the lever's right, and the other way round.
    const vg::SceneObject* side =
        clickable->ForceLeftOrientation ? GoToRight.Get() : GoToLeft.Get();
    if (vg::SceneObject* go = MyGoTo.Get(); go && side)
        go->GetTransform().SetPosition(side->GetTransform().Position());
}

// A friend of the class, so that the private guards can be registered with the public fields.
struct GeneralLeverScriptDescription {
    static void Describe(vg::TypeBuilder<GeneralLeverScript>& t) {
        using C = GeneralLeverScript;
        t.Field("ObjectToSendMessageTo", &C::ObjectToSendMessageTo);
        t.Field("MessageToSend", &C::MessageToSend);
        t.Field("UnlocksAnEdge", &C::UnlocksAnEdge);
        t.Field("EdgeToUnlock", &C::EdgeToUnlock);
        t.Field("EdgeToLock", &C::EdgeToLock);
        t.Field("ListNumber", &C::ListNumber);
        t.Field("ObjectToAnimate", &C::ObjectToAnimate);
        t.Field("AnimateMany", &C::AnimateMany);
        t.Field("ObjectsToAnimate", &C::ObjectsToAnimate);
        t.Field("AnimType", &C::AnimType);
        t.Field("TriggerToSet", &C::TriggerToSet);
        t.Field("SwitchesGoTos", &C::SwitchesGoTos);
        t.Field("MyGoTo", &C::MyGoTo);
        t.Field("GoToLeft", &C::GoToLeft);
        t.Field("GoToRight", &C::GoToRight);
        t.Field("SoundToPlay", &C::SoundToPlay);
        t.Field("NeedsHandle", &C::NeedsHandle);
        t.Field("MovesCamera", &C::MovesCamera);
        t.Field("CamTrigger", &C::CamTrigger);
        t.Field("_Done", &C::_Done);
        t.Field("_SwitchedSides", &C::_SwitchedSides);
        t.Field("_EventHappened", &C::_EventHappened);
        t.Method("Use", &C::Use);
        t.Method("Switch", &C::Switch);
        t.Method("EventHappen", &C::EventHappen);
        t.Method("AlternativeEventHappen", &C::AlternativeEventHappen);
        t.Method("SideSwitch", &C::SideSwitch);
    }
};

VG_COMPONENT(GeneralLeverScript, UsableItem) { GeneralLeverScriptDescription::Describe(t); }
VG_COMPONENT(IsActiveChecker, UsableItem) {
    t.Field("StopsCheckAfterItemUsed", &IsActiveChecker::StopsCheckAfterItemUsed);
    t.Field("RequiredItemName", &IsActiveChecker::RequiredItemName);
    t.Field("ItemUsed", &IsActiveChecker::ItemUsed);
}

}  // namespace veldgrim
