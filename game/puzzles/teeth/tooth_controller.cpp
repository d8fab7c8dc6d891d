/*
 * Judges teeth one at a time as they are pushed. Check lets the first tooth of a run choose the
 * group, then either adds later teeth to CurrentTeeth or breaks the run; SecondCheck closes a run
 * once it has four teeth. Reset ends a run in both cases, and its argument decides whether the
 * unlocked teeth come back out. A tooth must already be marked Hidden when it arrives here,
 * because the end of the puzzle is read from those flags.
 */
#include "game/puzzles/teeth/tooth_controller.hpp"

#include <algorithm>

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/core/game_controller.hpp"
#include "game/puzzles/miniscene_starter.hpp"
#include "game/puzzles/teeth/tooth_script.hpp"

namespace veldgrim {

const std::vector<vg::Ref<ToothScript>>& ToothController::Group(int n) const {
    if (n == 1) return CombinationTwo;
    if (n == 2) return CombinationThree;
    return CombinationOne;
}

bool ToothController::GroupHolds(const std::vector<vg::Ref<ToothScript>>& group, int qIndex) {
    return std::any_of(group.begin(), group.end(), [qIndex](const vg::Ref<ToothScript>& t) {
        return t && t->MyQIndex == qIndex;
    });
}

void ToothController::Check(ToothScript& tooth) {
    if (FirstCheck) {
        FirstCheck = false;
        // Positions are scanned before groups, so an index listed twice goes to the group that has
        // it earlier: at position 2 of group 0 and position 1 of group 1, group 1 wins. With equal
        // positions the lower group number wins.
        for (int i = 0; i < kGroupSize; ++i)
            for (int n = 0; n < 3; ++n) {
                const auto& group = Group(n);
                if (i < static_cast<int>(group.size()) && group[i] &&
                    group[i]->MyQIndex == tooth.MyQIndex) {
                    CombinationNum = n;
                    tooth.Checked = true;
                    CurrentTeeth.emplace_back(&tooth);
                    return;
                }
            }
        // A tooth of no group would stay in with nothing to bring it out but the next mistake.
        Reset(false);
        _AchievementFail = true;
        return;
    }
    if (!GroupHolds(Group(CombinationNum), tooth.MyQIndex)) {
        // The offending tooth is already Hidden but not DoneHidden, so if AllTeeth lists it this
        // reset pulls it out along with the rest of the run.
        Reset(false);
        _AchievementFail = true;
        return;
    }
    tooth.Checked = true;
    CurrentTeeth.emplace_back(&tooth);
    SecondCheck();
}

// One tooth is enough to name the group: Check admits just one group's teeth, and four different
// teeth from a group of four must include its first.
bool ToothController::RunHoldsFirstOf(int n) const {
    const auto& group = Group(n);
    if (group.empty() || !group.front()) return false;
    const int first = group.front()->MyQIndex;
    return std::any_of(
        CurrentTeeth.begin(), CurrentTeeth.end(),
        [first](const vg::Ref<ToothScript>& t) { return t && t->MyQIndex == first; });
}

bool ToothController::EveryToothIn() const {
    // An empty reference counts as in, so a tooth that is gone cannot block the end.
    return std::all_of(AllTeeth.begin(), AllTeeth.end(),
                       [](const vg::Ref<ToothScript>& t) { return !t || t->Hidden; });
}

void ToothController::SecondCheck() {
    // A second call for the same run, such as one from a tooth's animation event, stops here
    // because Reset has emptied CurrentTeeth.
    if (_PuzzleSolved || static_cast<int>(CurrentTeeth.size()) < kGroupSize) return;
    AudioController::MakeSound(kLockSound);
    // Locking comes before Reset, which can pull out whatever is not DoneHidden; later mistakes
    // spare these teeth too.
    for (vg::Ref<ToothScript>& tooth : CurrentTeeth)
        if (tooth) tooth->DoneHidden = true;
    int done = -1;
    for (int n = 0; n < 3 && done < 0; ++n)
        if (RunHoldsFirstOf(n)) done = n;
    if (done >= 0) {
        if (CombinationStatuses.size() < 3) CombinationStatuses.resize(3, false);
        CombinationStatuses[static_cast<size_t>(done)] = true;
        Reset(true);
    } else {
        Reset(false);
    }
    if (EveryToothIn()) {
        _PuzzleSolved = true;
        Invoke("PuzzleSolved", kSolvedDelay);
    }
}

void ToothController::Reset(bool clear) {
    CurrentTeeth.clear();
    FirstCheck = true;
    if (clear) return;
    for (vg::Ref<ToothScript>& tooth : AllTeeth)
        if (tooth && !tooth->DoneHidden) tooth->PullOut();
}

void ToothController::PuzzleSolved() {
    if (vg::Collider2D* key = Key.Get()) {
        key->SetEnabled(true);
        if (auto* picture = key->GetComponent<vg::SpriteRenderer>()) picture->SetEnabled(true);
    }
    if (MinisceneStarter* starter = SnakeStarter.Get()) starter->Use();
    AudioController::MakeSound(kKeySound);
    if (!_AchievementFail)
        if (GameController* game = GameController::Instance())
            game->UnlockAchievement(Achievement::Snake);
}

struct ToothControllerDescription {
    static void Describe(vg::TypeBuilder<ToothController>& t) {
        using C = ToothController;
        t.Field("Key", &C::Key);
        t.Field("AllTeeth", &C::AllTeeth);
        t.Field("CurrentTeeth", &C::CurrentTeeth);
        t.Field("CombinationOne", &C::CombinationOne);
        t.Field("CombinationTwo", &C::CombinationTwo);
        t.Field("CombinationThree", &C::CombinationThree);
        t.Field("FirstCheck", &C::FirstCheck);
        t.Field("CombinationNum", &C::CombinationNum);
        t.Field("CombinationStatuses", &C::CombinationStatuses);
        t.Field("SnakeStarter", &C::SnakeStarter);
        t.Field("_AchievementFail", &C::_AchievementFail);
        t.Field("_PuzzleSolved", &C::_PuzzleSolved);
        t.Method("SecondCheck", &C::SecondCheck);
        t.Method("Reset", &C::Reset);
        t.Method("PuzzleSolved", &C::PuzzleSolved);
    }
};
VG_COMPONENT(ToothController, vg::Component) { ToothControllerDescription::Describe(t); }

}  // namespace veldgrim
