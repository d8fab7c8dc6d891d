/*
 * Judges the pins in the holes and sets off the outcomes chosen in the fields. SpecialCheck goes
 * through the holes: the first failure ends it, and a full pass leads to OnFinish. OnFinish sets
 * _Ready at its end, which lets a later failing check withdraw the altar's bool through UnReadyMe.
 */
#include "game/puzzles/octagram/octagram_controller.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/flow/finish_script.hpp"
#include "game/puzzles/octagram/octagram_hole.hpp"
#include "game/puzzles/octagram/octagram_start.hpp"
#include "game/puzzles/pentagram/skull_deactivator.hpp"

namespace veldgrim {

OctagramController* OctagramController::Find(vg::World& world) {
    return world.FindObjectOfType<OctagramController>(true);
}

void OctagramController::Start() {
    if (!WeirdSorting) return;
    // Adding the same raise to every sprite lifts the whole octagram and keeps its inner order:
    // layers 1 and 3 stay two apart.
    for (vg::SpriteRenderer* sprite : Object().GetComponentsInChildren<vg::SpriteRenderer>(true))
        sprite->SortingOrder += kWeirdSortingRaise;
}

void OctagramController::EnableColliders(bool activation) {
    for (const vg::Ref<OctagramHole>& hole : Holes)
        if (OctagramHole* h = hole.Get())
            if (vg::Collider2D* area = h->Area()) area->SetEnabled(activation);
}

void OctagramController::SpecialCheck() {
    for (const vg::Ref<OctagramHole>& ref : Holes) {
        const OctagramHole* hole = ref.Get();
        if (!hole) continue;
        // A hole that neither holds a pin nor wants one keeps this value and passes. One that has
        // and wants a pin needs matching definitions, an unwanted pin fails only under
        // CheckWrongPins, and a wanted pin that is absent always fails.
        bool passes = true;
        if (hole->Pinned && hole->PinToMe)
            passes = hole->MyCurrentDefinition == hole->MyTargetDefinition;
        else if (hole->Pinned)
            passes = !CheckWrongPins;
        else if (hole->PinToMe)
            passes = false;
        if (!passes) {
            // Before the first finish there is nothing to withdraw, so failed checks leave the
            // altar alone.
            if (_Ready) UnReadyMe();
            return;
        }
    }
    // Also reached when Holes is empty or holds only empty references, since nothing has failed
    // then.
    OnFinish();
}

void OctagramController::SetAltarBool(bool value) const {
    vg::SceneObject* altar = GetWorld().Find(ObjectToSet);
    if (!altar) return;
    if (auto* animator = altar->GetComponent<vg::Animator>()) animator->SetBool(BoolToSet, value);
}

void OctagramController::UnReadyMe() {
    // The field UnreadyMe and this method differ only in the case of one letter; the field decides
    // whether the method does anything.
    if (UnreadyMe) SetAltarBool(false);
}

void OctagramController::OnFinish() {
    AudioController::MakeSound(kRewardSound);
    if (BirdSounds) {
        if (SoundsOne) SoundsOne->SetActive(false);
        if (SoundsTwo) SoundsTwo->SetActive(true);
    }
    // One of three outcomes is taken. ActivatesObject comes first, even if its object is unset;
    // otherwise an empty message sets the altar's bool, and a filled one is sent to the object
    // named by ObjectToSet.
    if (ActivatesObject) {
        if (ObjectToActivate) ObjectToActivate->SetActive(true);
    } else if (MessageToSet.empty()) {
        SetAltarBool(true);
    } else if (vg::SceneObject* target = GetWorld().Find(ObjectToSet)) {
        target->SendMessage(MessageToSet, {}, vg::MessageOptions::DontRequireReceiver);
    }
    // Adds the bool to whichever outcome ran above, so a puzzle can activate an object and set the
    // altar as well.
    if (SetBoolIndependent) SetAltarBool(true);
    if (EndOnFinish)
        if (OctagramStart* end = MyEnd.Get()) end->StartOctagram(false);
    if (DeactivatesObjects && ObjToDeactivate) {
        // An object with a SkullDeactivator is left to make its own exit; others are switched off
        // at once.
        if (auto* skull = ObjToDeactivate->GetComponent<SkullDeactivator>())
            skull->Disappear();
        else
            ObjToDeactivate->SetActive(false);
    }
    if (DeactivatesColliders)
        for (const vg::Ref<vg::Collider2D>& area : CollidersToDeactivate)
            if (area) area->SetEnabled(false);
    // The finish object is looked up by name, and a scene without it, or without its script,
    // simply skips this outcome.
    if (FinishOnFinish)
        if (vg::SceneObject* finish = GetWorld().Find(kFinishObject))
            if (auto* script = finish->GetComponent<FinishScript>()) script->Finished = true;
    _Ready = true;
}

struct OctagramControllerDescription {
    static void Describe(vg::TypeBuilder<OctagramController>& t) {
        using C = OctagramController;
        t.Field("Holes", &C::Holes);
        t.Field("Pins", &C::Pins);
        t.Field("WeirdSorting", &C::WeirdSorting);
        t.Field("EnablesColliders", &C::EnablesColliders);
        t.Field("CheckWrongPins", &C::CheckWrongPins);
        t.Field("ObjectToSet", &C::ObjectToSet);
        t.Field("BoolToSet", &C::BoolToSet);
        t.Field("SetBoolIndependent", &C::SetBoolIndependent);
        t.Field("UnreadyMe", &C::UnreadyMe);
        t.Field("MessageToSet", &C::MessageToSet);
        t.Field("ActivatesObject", &C::ActivatesObject);
        t.Field("ObjectToActivate", &C::ObjectToActivate);
        t.Field("EndOnFinish", &C::EndOnFinish);
        t.Field("MyEnd", &C::MyEnd);
        t.Field("FinishOnFinish", &C::FinishOnFinish);
        t.Field("BirdSounds", &C::BirdSounds);
        t.Field("SoundsOne", &C::SoundsOne);
        t.Field("SoundsTwo", &C::SoundsTwo);
        t.Field("DeactivatesObjects", &C::DeactivatesObjects);
        t.Field("ObjToDeactivate", &C::ObjToDeactivate);
        t.Field("DeactivatesColliders", &C::DeactivatesColliders);
        t.Field("CollidersToDeactivate", &C::CollidersToDeactivate);
        t.Field("_Ready", &C::_Ready);
        t.Method("SpecialCheck", &C::SpecialCheck);
        t.Method("OnFinish", &C::OnFinish);
        t.Method("UnReadyMe", &C::UnReadyMe);
        t.Method("EnableColliders", &C::EnableColliders);
    }
};
VG_COMPONENT(OctagramController, vg::Component) { OctagramControllerDescription::Describe(t); }

}  // namespace veldgrim
