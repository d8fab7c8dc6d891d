#pragma once
// The snake's jaw: twelve teeth in three groups of four. Four teeth of one group pushed in a row
// lock in; a tooth of another group in between pops every unlocked tooth back out and costs the
// achievement. With every tooth in, the key shows and the close-up slides away.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Collider2D;
}  // namespace vg

namespace veldgrim {

class MinisceneStarter;
class ToothScript;

class ToothController : public vg::Component {
  public:
    static constexpr int kGroupSize = 4;
    static constexpr float kSolvedDelay = 2.0f;
    static constexpr const char* kLockSound = "BreakClockSound";
    static constexpr const char* kKeySound = "ShowKey";

    vg::Ref<vg::Collider2D> Key;
    std::vector<vg::Ref<ToothScript>> AllTeeth;
    std::vector<vg::Ref<ToothScript>> CurrentTeeth;
    std::vector<vg::Ref<ToothScript>> CombinationOne;
    std::vector<vg::Ref<ToothScript>> CombinationTwo;
    std::vector<vg::Ref<ToothScript>> CombinationThree;
    bool FirstCheck = true;
    int CombinationNum = 0;
    std::vector<bool> CombinationStatuses = std::vector<bool>(3, false);
    vg::Ref<MinisceneStarter> SnakeStarter;

    bool AchievementFail() const { return _AchievementFail; }
    bool IsSolved() const { return _PuzzleSolved; }

    void Check(ToothScript& tooth);
    void SecondCheck();
    void Reset(bool clear);
    void PuzzleSolved();

  private:
    friend struct ToothControllerDescription;
    const std::vector<vg::Ref<ToothScript>>& Group(int n) const;
    static bool GroupHolds(const std::vector<vg::Ref<ToothScript>>& group, int qIndex);
    bool RunHoldsFirstOf(int n) const;
    bool EveryToothIn() const;

    bool _AchievementFail = false;
    bool _PuzzleSolved = false;
};

}  // namespace veldgrim
