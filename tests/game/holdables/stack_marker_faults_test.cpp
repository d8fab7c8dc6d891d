// A crate stacked on a crate whose top slot hangs from the crate's walkable top rather than from
// the crate itself (the crate room's layout): its approach marker used to stay in the air level
// with the lower crate's side, so a hero standing on the stack stopped halfway down that side to
// lift it and then hung there, unable to walk off an edge closed to a hero with full hands.
#include <gtest/gtest.h>

#include "game/interaction/holdables/holdable_item.hpp"
#include "game/interaction/holdables/slot_for_held_item.hpp"
#include "tests/game/holdables/item_scene.hpp"

namespace veldgrim::test {
namespace {

TEST(HoldablesStackMarker, AnItemOnASlotOfAnItemsPartIsPickedFromTheGroundBelowTheStack) {
    ItemScene scene{"holdables/stack.json"};
    auto& a = scene.Get<HoldableItem>("A");
    auto& b = scene.Get<HoldableItem>("B");
    ASSERT_EQ(scene.Get<SlotForHeldItem>("B.Top").SlotParent.Get(), &scene.Object("B.Walk"));

    scene.TapAndSettle("A");
    ASSERT_EQ(scene.Hero().HeldItem.Get(), &scene.Object("A"));
    scene.TapAndSettle("B.Top");
    ASSERT_EQ(a.Slot.Get(), &scene.Get<SlotForHeldItem>("B.Top"));
    EXPECT_FLOAT_EQ(a.GoToObject->GetTransform().Position().y,
                    b.GoToObject->GetTransform().Position().y - 1.0f);

    scene.TapAndSettle("A");
    ASSERT_EQ(scene.Hero().HeldItem.Get(), &scene.Object("A"));
    EXPECT_FLOAT_EQ(scene.Hero().GetTransform().Position().y, 0.0f) << "lifted from the ground";
}

}  // namespace
}  // namespace veldgrim::test
