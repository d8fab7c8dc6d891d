// The authored pickup reaction through the hero: taps, walks and his key-frame usage, with the
// game's in-game interface and inventory bar. Fixtures in tests/fixtures/pickups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/flow/finish_script.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/interaction/pickups/basic_pickup_item_script.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "tests/game/holdables/item_scene.hpp"

namespace veldgrim::test {

// What a use sends to other objects.
class PickupListener : public vg::Component {
  public:
    // Calls are kept in the order they arrive, so a test can check the sequence as well as the
    // fact of each call.
    std::vector<std::string> heard;
    void OnShelfUsed() { heard.push_back("message"); }
    void AfterUse() { heard.push_back("after use"); }
};

namespace {

// Throws when no inventory exists, so a broken fixture stops the test with a message instead of a
// null access.
Inventory& Items() {
    Inventory* inventory = Inventory::Get();
    if (!inventory) throw std::runtime_error("no inventory");
    return *inventory;
}

// Selects through the item's icon, as the bar does, and takes the first held item of that name.
// The item must already be held and have its icon input, hence the frame played between AddItem
// and this call.
void Select(const std::string& item) {
    for (ItemInstance& held : Items().Items)
        if (held.Def.Name == item) {
            held.InvInput->SetSelect(true);
            return;
        }
    throw std::runtime_error("not held: " + item);
}

TEST(Pickups, NeededItemMustBeSelectedAndTheExceptionUsesItWithoutWalking) {
    struct Case {
        const char* target;
        const char* opened;
        bool walks;
    };
    // The door's clickable has SkipGoToException, the gate's has not.
    const Case cases[] = {{"Door", "DoorOpen", false}, {"Gate", "GateOpen", true}};
    // Each row loads its own scene, because a use spends the key and changes the target.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        ItemScene scene{"pickups/pickups.json"};
        auto& pickup = scene.Get<BasicPickupItemScript>(c.target);
        EXPECT_FALSE(pickup.IsActive()) << "no key at all";
        Items().AddItem("Key");
        scene.Frames(1);
        EXPECT_FALSE(pickup.IsActive()) << "a key held but not selected";
        // The click itself is refused too, so an unselected key cannot set the pickup off through
        // the clickable.
        EXPECT_FALSE(scene.Get<ClickableItem>(c.target).OnClick());

        Select("Key");
        scene.Frames(1);
        EXPECT_TRUE(pickup.IsActive());
        // Selecting the needed item switches SkipGoTo on for the door, while the gate keeps the
        // walk.
        EXPECT_EQ(scene.Get<ClickableItem>(c.target).SkipGoTo, !c.walks);
        const float before = scene.Hero().GetTransform().Position().x;
        // The tap aims half a unit above the object's origin: a target at (3, 0) is tapped at (3,
        // 0.5).
        scene.Tap(glm::vec2(scene.Object(c.target).GetTransform().Position()) + glm::vec2(0, 0.5f));
        // Checked before Settle, since afterwards a use that came at the end of a walk would look
        // the same.
        if (!c.walks) {
            EXPECT_TRUE(pickup.WasUsed) << "used at once, from where the hero stands";
            EXPECT_FLOAT_EQ(scene.Hero().GetTransform().Position().x, before);
        }
        scene.Settle();
        EXPECT_TRUE(pickup.WasUsed);
        EXPECT_EQ(scene.Hero().GetTransform().Position().x != before, c.walks);
        EXPECT_TRUE(scene.Object(c.opened).ActiveSelf());
        EXPECT_FALSE(Items().InInventory("Key")) << "the key is used up";
    }
}

TEST(Pickups, TheObjectItselfIsTakenUnlessTheUseIsOnlyAnAnimation) {
    struct Case {
        const char* pickup;
        bool taken;
    };
    // The two rows differ in whether the object ends up in the inventory; both must count as used.
    const Case cases[] = {{"Key", true}, {"Lever", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pickup);
        ItemScene scene{"pickups/pickups.json"};
        auto& pickup = scene.Get<BasicPickupItemScript>(c.pickup);
        scene.TapAndSettle(c.pickup);
        EXPECT_TRUE(pickup.WasUsed);
        EXPECT_EQ(Items().InInventory(c.pickup), c.taken);
        EXPECT_EQ(scene.World().Find(c.pickup) == nullptr, c.taken) << "a taken object is hidden";
    }
}

TEST(Pickups, WhatTheAnimationActivatesAppearsAtItsKeyFrame) {
    ItemScene scene{"pickups/pickups.json"};
    // The treasure starts inactive and Find would not return it, so it is reached through the
    // chest's own link.
    vg::Ref<vg::SceneObject> treasure(
        scene.World().Find("Chest")->GetComponent<BasicPickupItemScript>()->ObjectToActivate.Get());
    ASSERT_TRUE(treasure);
    scene.Tap(glm::vec2(2, 0.5f));
    // Plays until the hero stands still, with 600 frames as the limit. At that point the chest
    // already counts as used, but its animation has not reached the key frame, which separates the
    // use from its visible effect.
    for (int frame = 0; frame < 600 && !scene.Hero().Stopped(); ++frame)
        scene.Frames(1);
    EXPECT_TRUE(scene.Get<BasicPickupItemScript>("Chest").WasUsed);
    EXPECT_FALSE(treasure->ActiveSelf()) << "not before the hand reaches the chest";
    scene.Settle();
    EXPECT_TRUE(treasure->ActiveSelf());
}

TEST(Pickups, EveryPickupIsInertWhileTwig2IsSelected) {
    ItemScene scene{"pickups/pickups.json"};
    Items().AddItem("Twig2");
    scene.Frames(1);
    Select("Twig2");
    // The tap and the full settling time rule out a late pickup. Three things must stay untouched:
    // the used flag, the inventory and the object in the scene.
    scene.TapAndSettle("Key");
    EXPECT_FALSE(scene.Get<BasicPickupItemScript>("Key").WasUsed);
    EXPECT_FALSE(Items().InInventory("Key"));
    EXPECT_NE(scene.World().Find("Key"), nullptr);
    ChlopekUseItemWithAnimation* usage =
        scene.Object("Player").GetComponentInChildren<ChlopekUseItemWithAnimation>();
    ASSERT_NE(usage, nullptr);
    // Nothing was handed to the hero's animation either, so no key frame can take the key later.
    EXPECT_EQ(usage->ItemToTake.Get(), nullptr);
}

TEST(Pickups, AuthoredEffectsOfOneUse) {
    ItemScene scene{"pickups/effects.json"};
    auto& shelf = scene.Get<BasicPickupItemScript>("Shelf");
    EXPECT_FALSE(shelf.IsActive()) << "needs the rope and the bone";
    Items().AddItem("Rope");
    // The rope alone is not enough; the shelf becomes active when both items are held. Unlike the
    // door's key, neither has to be selected.
    EXPECT_FALSE(shelf.IsActive());
    Items().AddItem("Bone");
    EXPECT_TRUE(shelf.IsActive());

    // Calls the reaction directly, with no tap or walk, so all the effects below are checked right
    // after the call without playing a frame.
    shelf.Use();
    EXPECT_TRUE(shelf.WasUsed);
    EXPECT_EQ(shelf.animtype, "PickLow") << "the shelf lies right of the hero";
    EXPECT_TRUE(scene.Get<vg::Collider2D>("Hatch").Enabled());
    EXPECT_TRUE(scene.Get<ClickableItem>("Hatch").IsActive);
    EXPECT_TRUE(scene.Object("Lamp").ActiveSelf());
    EXPECT_FALSE(scene.Get<vg::Collider2D>("Shelf").Enabled()) << "one use only";
    EXPECT_FALSE(Items().InInventory("Rope"));
    EXPECT_FALSE(Items().InInventory("Bone"));
    EXPECT_EQ(Items().GetItemsQuantity("Coin"), 2);
    EXPECT_EQ(Items().GetItemsQuantity("Seeds"), 1);
    EXPECT_TRUE(scene.Get<FinishScript>("Shelf").Finished);
    // The order matters: the message arrives before the after-use event.
    EXPECT_EQ(scene.Get<PickupListener>("Listener").heard,
              (std::vector<std::string>{"message", "after use"}));
    ChlopekUseItemWithAnimation* usage =
        scene.Object("Player").GetComponentInChildren<ChlopekUseItemWithAnimation>();
    ASSERT_NE(usage, nullptr);
    // The use leaves its sound and its target with the hero's animation. The item to take stays
    // null because this shelf is used, not picked up.
    EXPECT_EQ(usage->SoundToPlay.Get(), &scene.Object("Creak"));
    EXPECT_EQ(usage->ItemToUse.Get(), &scene.Object("Shelf"));
    EXPECT_EQ(usage->ItemToTake.Get(), nullptr);

    // Left of the hero the hero reaches up instead.
    scene.Object("Shelf").GetTransform().SetPosition({-8, 0, 0});
    // The first use spent both items, so they are added again. The shelf's collider is off by now,
    // but a direct call does not go through it.
    Items().AddItem("Rope");
    Items().AddItem("Bone");
    shelf.Use();
    EXPECT_EQ(shelf.animtype, "PickHigh");
}

}  // namespace
}  // namespace veldgrim::test

using veldgrim::test::PickupListener;
// Makes the two methods callable by name, so the strings must match the names the fixture's data
// uses.
VG_COMPONENT(PickupListener, vg::Component) {
    t.Method("OnShelfUsed", &PickupListener::OnShelfUsed);
    t.Method("AfterUse", &PickupListener::AfterUse);
}
