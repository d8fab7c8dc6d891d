/*
 * Plays out a shot of the aiming cannon in stages. Use triggers the lever's animation, whose
 * events then call LeverPulled, to fire the barrel, and Shoot, to judge the hit. Shoot compares
 * the targets with SymbolNum and AngleNum, which Refresh copies from the panels, so it sees the
 * numbers of the last Refresh. Once every target has been shot it starts the attackers' withdrawal
 * and may unlock an achievement.
 */
#include "game/scenes/cannon/cannon_lever.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/core/game_controller.hpp"
#include "game/puzzles/control_panel/panel_display.hpp"
#include "game/scenes/cannon/disable_attacks_on_end.hpp"
#include "game/scenes/cannon/target_to_fire_to.hpp"

namespace veldgrim {

void CannonLever::Use() {
    UsableItem::Use();
    FireOn(&Object(), "Used");
    AudioController::MakeSound(kLeverSound);
}

void CannonLever::Refresh() {
    // A missing panel leaves the last number standing instead of resetting it to 0.
    if (const PanelDisplay* symbols = SymbolPanel.Get()) SymbolNum = symbols->MyCurrentNum;
    if (const PanelDisplay* angles = AnglePanel.Get()) AngleNum = angles->MyCurrentNum;
}

void CannonLever::LeverPulled() {
    FireOn(CannonBarrel.Get(), "Fire");
    AudioController::MakeSound(kShotSound);
}

void CannonLever::Shoot() {
    bool carried = false;
    // Walked by index because TargetDummys runs parallel to MyTargets: target 1 is answered by
    // dummy 1.
    for (size_t i = 0; i < MyTargets.size(); ++i) {
        Target& target = MyTargets[i];
        if (target.MySymbolNum != SymbolNum) continue;
        carried = true;
        if (target.MyAngleNum == AngleNum) {
            // Counts at once for the finish check below, while the dummy reacts only after its own
            // cooldown.
            target.WasShot = true;
            if (i < TargetDummys.size())
                if (TargetToFireTo* dummy = TargetDummys[i].Get()) dummy->Shot();
        } else if (vg::Animator* splash = target.TargetAnimator.Get()) {
            splash->SetTrigger("Miss");
        }
        // Only the first target with the symbol is judged, so a second one sharing it could not be
        // hit. With symbol 2 set and a target of symbol 2 and angle 1, angle 3 gives a "Miss"
        // splash and leaves the achievement open.
        break;
    }
    // One shot at a symbol no target has spoils the achievement for good, as nothing here clears
    // the flag.
    if (!carried) _AchievementFail = true;

    // Starts false for an empty list, which would otherwise count as all shot.
    bool allShot = !MyTargets.empty();
    for (const Target& target : MyTargets)
        allShot = allShot && target.WasShot;
    // The lever can still be pulled after the win; _CheckedFinish keeps the ending from running
    // twice.
    if (!allShot || _CheckedFinish) return;
    _CheckedFinish = true;
    if (DisableAttacksOnEnd* disabler = AttacksDisabler.Get()) disabler->DisableAttacks();
    if (!_AchievementFail)
        if (GameController* controller = GameController::Instance())
            controller->UnlockAchievement(Achievement::Soldier);
}

VG_RECORD(Target) {
    t.Field("TargetAnimator", &Target::TargetAnimator);
    t.Field("MySymbolNum", &Target::MySymbolNum);
    t.Field("MyAngleNum", &Target::MyAngleNum);
    t.Field("WasShot", &Target::WasShot);
}

// The header names this struct a friend, which lets it register the private _CheckedFinish and
// _AchievementFail.
struct CannonLeverDescription {
    static void Describe(vg::TypeBuilder<CannonLever>& t) {
        using C = CannonLever;
        t.Field("TargetDummys", &C::TargetDummys);
        t.Field("SymbolNum", &C::SymbolNum);
        t.Field("SymbolPanel", &C::SymbolPanel);
        t.Field("AngleNum", &C::AngleNum);
        t.Field("AnglePanel", &C::AnglePanel);
        t.Field("MyTargets", &C::MyTargets);
        t.Field("CannonBarrel", &C::CannonBarrel);
        t.Field("AttacksDisabler", &C::AttacksDisabler);
        t.Field("_CheckedFinish", &C::_CheckedFinish);
        t.Field("_AchievementFail", &C::_AchievementFail);
        t.Method("Use", &C::Use);
        t.Method("Refresh", &C::Refresh);
        t.Method("LeverPulled", &C::LeverPulled);
        t.Method("Shoot", &C::Shoot);
    }
};

VG_COMPONENT(CannonLever, UsableItem) { CannonLeverDescription::Describe(t); }

}  // namespace veldgrim
