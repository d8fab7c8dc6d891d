/*
 * Steps a ring through its settings and keeps its animator and the board in line with them. Use
 * starts the hero's push and arms ChangedPosition; the animation event then calls ChangePosition,
 * which turns this ring and, if linked, its friend. Every SetMe ends by asking the board to
 * compare the rings.
 */
#include "game/puzzles/pentagram/pentagram_circle_controller.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/puzzles/pentagram/left_pentagram_controller.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"

namespace veldgrim {

void PentagramCircleController::Start() {
    if (vg::SceneObject* board = GetWorld().Find(kBoardObject))
        _MyController.Reset(board->GetComponent<LeftPentagramController>());
    auto* animator = GetComponent<vg::Animator>();
    if (IAmSpecial && animator) animator->SetTrigger("IAmSpecial");
    // A setting above the last one is cut to 4 before the animator sees it; SetMe repeats this
    // cut.
    MySettingNumber = std::min(MySettingNumber, kLastSetting);
    if (animator) animator->SetInteger(kSettingInt, MySettingNumber);
}

void PentagramCircleController::Use() {
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) {
        usage->ItemToUse.Reset(&Object());
        usage->SoundToPlay.Reset(SceneObjectNamed(kSound));
    }
    FireHeroTrigger(kPush);
    // Arms exactly one turn: ChangePosition does nothing without it and clears it when done.
    ChangedPosition = true;
}

void PentagramCircleController::ChangePosition() {
    if (!ChangedPosition) return;
    SetMe(false);
    if (SetFriend) SetMyFriend();
    ChangedPosition = false;
}

// Calls the friend's SetMe, not its ChangePosition, so two rings linked to each other do not turn
// one another endlessly.
void PentagramCircleController::SetMyFriend() {
    PentagramCircleController* other = MyFriend.Get();
    if (!other) return;
    if (auto* animator = other->GetComponent<vg::Animator>()) animator->SetTrigger("Used");
    other->SetMe(false);
}

void PentagramCircleController::SetMe(bool firstSet) {
    MySettingNumber = std::min(MySettingNumber, kLastSetting);
    // Settings wrap around: 3 becomes 4 and 4 becomes 0. A stored 7 is first cut to 4, so it also
    // steps to 0.
    if (!firstSet) MySettingNumber = MySettingNumber == kLastSetting ? 0 : MySettingNumber + 1;
    // The ring's picture follows its setting.
    if (auto* animator = GetComponent<vg::Animator>())
        animator->SetInteger(kSettingInt, MySettingNumber);
    // Comes after the new number is stored, because the board reads MySettingNumber directly. A
    // linked push gets here twice, once for each ring.
    if (LeftPentagramController* board = _MyController.Get()) board->UpdateState();
}

struct PentagramCircleControllerDescription {
    static void Describe(vg::TypeBuilder<PentagramCircleController>& t) {
        using P = PentagramCircleController;
        t.Field("SetFriend", &P::SetFriend);
        t.Field("MyFriend", &P::MyFriend);
        t.Field("MySettingNumber", &P::MySettingNumber);
        t.Field("ChangedPosition", &P::ChangedPosition);
        t.Field("IAmSpecial", &P::IAmSpecial);
        t.Field("_MyController", &P::_MyController);
        t.Method("Use", &P::Use);
        t.Method("ChangePosition", &P::ChangePosition);
        t.Method("SetMe", &P::SetMe);
        t.Method("SetMyFriend", &P::SetMyFriend);
    }
};
VG_COMPONENT(PentagramCircleController, UsableItem) {
    PentagramCircleControllerDescription::Describe(t);
}

}  // namespace veldgrim
