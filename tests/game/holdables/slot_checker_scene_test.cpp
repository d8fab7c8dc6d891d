// Slot checkers on three mask slots M1..M3 that want masks X1..X3: the grave's checker, which
// remembers wrong placements, and a plain one beside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "game/interaction/holdables/holdable_item.hpp"
#include "game/interaction/holdables/slot_checker.hpp"
#include "game/interaction/holdables/slot_for_held_item.hpp"
#include "tests/game/holdables/item_scene.hpp"

namespace veldgrim::test {

// Counts the solved reports a checker sends to its own object.
class SlotCheckListener : public vg::Component {
  public:
    int reports = 0;
    void OnSlotCheck() { ++reports; }
};

namespace {

// "X2>M1" sets mask X2 on slot M1, "-M1" lifts what lies on M1; a frame runs after each.
void Place(ItemScene& scene, const std::vector<std::string>& steps) {
    for (const std::string& step : steps) {
        if (step[0] == '-') {
            SlotForHeldItem& slot = scene.Get<SlotForHeldItem>(step.substr(1));
            if (vg::SceneObject* item = slot.ItemOnSlot.Get())
                item->GetComponent<HoldableItem>()->Slot.Reset();
            slot.TakeItem();
        } else {
            const auto split = step.find('>');
            scene.Get<SlotForHeldItem>(step.substr(split + 1))
                .AttachItem(scene.Object(step.substr(0, split)));
        }
        scene.Frames(1);
    }
}

int Reports(ItemScene& scene, const std::string& checker) {
    return scene.Get<SlotCheckListener>(checker).reports;
}

TEST(SlotCheckers, GraveMasksEarnStonemasonOnlyWithoutAWrongPlacement) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        bool achievement;
    };
    const std::vector<Case> cases = {
        {"in order", {"X1>M1", "X2>M2", "X3>M3"}, true},
        {"an empty slot between is no error", {"X3>M3", "X1>M1", "X2>M2"}, true},
        {"a wrong mask corrected later", {"X2>M1", "-M1", "X1>M1", "X2>M2", "X3>M3"}, false},
        {"a wrong mask on the last slot", {"X1>M1", "X2>M3", "-M3", "X2>M2", "X3>M3"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemScene scene{"holdables/grave.json"};
        Place(scene, c.steps);
        EXPECT_EQ(Reports(scene, "Grave"), 1);
        EXPECT_TRUE(scene.Get<SlotChecker>("Grave").Checked());
        EXPECT_EQ(scene.Get<SlotChecker>("Grave").NoError(), c.achievement);
        EXPECT_EQ(scene.Unlocked(Achievement::Stonemason), c.achievement);
        // The plain checker reports the same arrangement and never touches the achievement.
        EXPECT_EQ(Reports(scene, "Plain"), 1);
    }
}

TEST(SlotCheckers, ReportOnceAndNotBeforeEverySlotHoldsItsItem) {
    ItemScene scene{"holdables/grave.json"};
    Place(scene, {"X2>M1", "X1>M2", "-M1", "-M2", "X1>M1", "X2>M2"});
    EXPECT_EQ(Reports(scene, "Grave"), 0);
    EXPECT_EQ(Reports(scene, "Plain"), 0);
    Place(scene, {"X3>M3"});
    EXPECT_EQ(Reports(scene, "Plain"), 1);
    EXPECT_EQ(Reports(scene, "Grave"), 1);
    Place(scene, {"-M3", "X3>M3"});
    scene.Frames(5);
    EXPECT_EQ(Reports(scene, "Plain"), 1);
    EXPECT_EQ(Reports(scene, "Grave"), 1);
    EXPECT_FALSE(scene.Unlocked(Achievement::Stonemason));
}

}  // namespace
}  // namespace veldgrim::test

using veldgrim::test::SlotCheckListener;
VG_COMPONENT(SlotCheckListener, vg::Component) {
    t.Method("OnSlotCheck", &SlotCheckListener::OnSlotCheck);
}
