#pragma once
// Compares what lies on a group of slots with what should lie there and reports the solved
// arrangement once, with the message "OnSlotCheck" to the components of its object. The grave
// masks' checker also remembers any wrong placement: only a clean solution earns Stonemason.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class HoldableItem;
class SlotForHeldItem;

struct SlotCheckerEntry {
    vg::Ref<SlotForHeldItem> Slot;
    vg::Ref<HoldableItem> DesiredItem;
};

class SlotChecker : public vg::Component {
  public:
    std::vector<SlotCheckerEntry> Entries;
    bool StoneMaskGrave = false;
    vg::Ref<vg::SceneObject> ObjectToMessageOfAchievementDone;  // not read by the logic

    bool Checked() const { return _Checked; }
    bool NoError() const { return _NoError; }

    void Update() override;

  private:
    friend struct SlotCheckerDescription;
    // True when every entry holds its desired item; notes wrong placements on the grave.
    bool Solved();
    void Report();

    bool _Checked = false;
    bool _NoError = true;
};

}  // namespace veldgrim
