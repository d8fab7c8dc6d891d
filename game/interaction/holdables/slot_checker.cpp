/*
 * Polls the entries every frame until the arrangement is right, then reports it once. Solved
 * compares the lying object with the wanted one and, for the grave, clears _NoError on a wrong
 * placement; Report reads that flag to decide on the achievement.
 */
#include "game/interaction/holdables/slot_checker.hpp"

#include "engine/core/fields.hpp"
#include "game/core/game_controller.hpp"
#include "game/core/helpers/game_log.hpp"
#include "game/interaction/holdables/holdable_item.hpp"
#include "game/interaction/holdables/slot_for_held_item.hpp"

namespace veldgrim {

void SlotChecker::Update() {
    if (_Checked || !Solved()) return;
    Report();
}

bool SlotChecker::Solved() {
    bool complete = true;
    for (const SlotCheckerEntry& entry : Entries) {
        const SlotForHeldItem* slot = entry.Slot.Get();
        const vg::SceneObject* lying = slot ? slot->ItemOnSlot.Get() : nullptr;
        const HoldableItem* wanted = entry.DesiredItem.Get();
        if (lying && wanted && lying == &wanted->Object()) continue;
        // Without the grave's bookkeeping the first mismatch settles the answer.
        if (!StoneMaskGrave) return false;
        if (lying) {
            // Stays false from then on, even if the mask is moved to its right slot afterwards.
            _NoError = false;
            return false;
        }
        // An empty slot is no mistake, but the search goes on: with entry one empty and entry two
        // wrong, the error is still noted.
        complete = false;
    }
    return complete;
}

void SlotChecker::Report() {
    SendMessage("OnSlotCheck", {}, vg::MessageOptions::DontRequireReceiver);
    _Checked = true;
    if (!StoneMaskGrave) return;
    if (_NoError) {
        if (GameController* controller = GameController::Instance())
            controller->UnlockAchievement(Achievement::Stonemason);
        Log::Print("Done Mask Puzzle Without Error", &Object());
    } else {
        Log::Print("Done Mask Puzzle With An Error", &Object());
    }
}

VG_RECORD(SlotCheckerEntry) {
    t.Field("Slot", &SlotCheckerEntry::Slot);
    t.Field("DesiredItem", &SlotCheckerEntry::DesiredItem);
}

struct SlotCheckerDescription {
    static void Describe(vg::TypeBuilder<SlotChecker>& t) {
        using C = SlotChecker;
        t.Field("Entries", &C::Entries);
        t.Field("StoneMaskGrave", &C::StoneMaskGrave);
        t.Field("ObjectToMessageOfAchievementDone", &C::ObjectToMessageOfAchievementDone);
        t.Field("_Checked", &C::_Checked);
        t.Field("_NoError", &C::_NoError);
    }
};

VG_COMPONENT(SlotChecker, vg::Component) { SlotCheckerDescription::Describe(t); }

}  // namespace veldgrim
