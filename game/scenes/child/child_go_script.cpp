/*
 * Carries out the child's animation events: taking things from the ground, showing them in his
 * hands, giving them away and dusting him off. PickUp starts the crouch, and the animation then
 * calls back into PickObjectUp or PickUpEvent, where the objects change. One counter,
 * _PickUpVariable, indexes the three object lists in step, and _Carrying tells ChildController
 * whether there is something to give. Two of the events send him on to a fixed station through the
 * controller.
 */
#include "game/scenes/child/child_go_script.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/flow/finish_script.hpp"
#include "game/scenes/child/child_controller.hpp"

namespace veldgrim {

namespace {
constexpr const char* kFinishObject = "Finish";

// Returns null for an index outside the list, so the lists may differ in length and a missing
// entry skips just its own effect.
vg::SceneObject* At(const std::vector<vg::Ref<vg::SceneObject>>& objects, int index) {
    if (index < 0 || index >= static_cast<int>(objects.size())) return nullptr;
    return objects[static_cast<size_t>(index)].Get();
}
}  // namespace

// A set child object decides alone: if it has no controller the result is null, and the parents
// aren't searched.
ChildController* ChildGoScript::Controller() const {
    if (vg::SceneObject* body = child.Get()) return body->GetComponent<ChildController>();
    return GetComponentInParent<ChildController>(true);
}

// Changes no objects yet; that waits for the animation event, so the thing leaves the ground when
// his hand reaches it.
void ChildGoScript::PickUp() {
    if (auto* animator = GetComponent<vg::Animator>()) animator->SetTrigger(kPickTrigger);
}

void ChildGoScript::HideOnGround(int index) {
    if (vg::SceneObject* ground = At(ObjectToPickUp, index)) ground->SetActive(false);
}

void ChildGoScript::ShowCarried(int index, bool shown) {
    if (vg::SceneObject* carried = At(ChildObjectToCarry, index)) {
        // The object is made active in both cases and its sprite alone is switched, so after a
        // hand-over it stays active but unseen.
        carried->SetActive(true);
        if (auto* sprite = carried->GetComponent<vg::SpriteRenderer>()) sprite->SetEnabled(shown);
    }
}

void ChildGoScript::PickObjectUp() {
    // A pick-up animation with nothing left to pick up shows nothing in his hands.
    if (_PickUpVariable >= static_cast<int>(ObjectToPickUp.size())) return;
    HideOnGround(_PickUpVariable);
    ShowCarried(_PickUpVariable, true);
    _Carrying = true;
    // Moves on after use, so it is both the number of pick-ups made and the index of the next one.
    ++_PickUpVariable;
}

void ChildGoScript::GiveItem() {
    // He hands over the last thing he picked up, and only once.
    if (!_Carrying) return;
    // After the second pick-up the counter stands at 2, so entry 1 is handed over.
    const int given = _PickUpVariable - 1;
    ShowCarried(given, false);
    if (vg::SceneObject* gift = At(ObjectToGive, given)) gift->SetActive(true);
    _Carrying = false;
}

// He is sent on even when there was nothing left to pick up, so the story doesn't stall on an
// empty list.
void ChildGoScript::PickUpEvent() {
    PickObjectUp();
    if (ChildController* controller = Controller()) controller->ChildGo(kStationAfterPickUp);
}

void ChildGoScript::DustOff() {
    if (vg::SceneObject* puff = At(Systems, DustedNumber)) puff->SetActive(true);
    if (vg::SceneObject* face = FacesToDust.Get())
        if (auto* animator = face->GetComponentInChildren<vg::Animator>())
            animator->SetTrigger(kDustedTrigger);
    // Counted after the puff is shown, so three dustings use puffs 0, 1 and 2. The third brings
    // the count to 3 and sends him on; a fourth makes it 4, which no longer matches, so he isn't
    // sent twice.
    ++DustedNumber;
    if (DustedNumber == kDustings)
        if (ChildController* controller = Controller()) controller->ChildGo(kStationAfterDusting);
}

// Does nothing in a scene that lacks the finish object or its script.
void ChildGoScript::Finish() {
    if (vg::SceneObject* finish = GetWorld().Find(kFinishObject))
        if (auto* script = finish->GetComponent<FinishScript>()) script->FinishEvent();
}

struct ChildGoScriptDescription {
    static void Describe(vg::TypeBuilder<ChildGoScript>& t) {
        using C = ChildGoScript;
        t.Field("Systems", &C::Systems);
        t.Field("DustedNumber", &C::DustedNumber);
        t.Field("FacesToDust", &C::FacesToDust);
        t.Field("child", &C::child);
        t.Field("ObjectToPickUp", &C::ObjectToPickUp);
        t.Field("ChildObjectToCarry", &C::ChildObjectToCarry);
        t.Field("ObjectToGive", &C::ObjectToGive);
        t.Field("PickUpNum", &C::PickUpNum);
        t.Field("ChildIsSmart", &C::ChildIsSmart);
        t.Field("_PickUpVariable", &C::_PickUpVariable);
        t.Field("_Carrying", &C::_Carrying);
        t.Method("PickUp", &C::PickUp);
        t.Method("PickObjectUp", &C::PickObjectUp);
        t.Method("GiveItem", &C::GiveItem);
        t.Method("PickUpEvent", &C::PickUpEvent);
        t.Method("DustOff", &C::DustOff);
        t.Method("Finish", &C::Finish);
    }
};

VG_COMPONENT(ChildGoScript, vg::Component) { ChildGoScriptDescription::Describe(t); }

}  // namespace veldgrim
