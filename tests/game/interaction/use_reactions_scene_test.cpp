/*
 * Runs the key, basket and lock reactions against the hero, the inventory and the animator of the
 * game's own data. ReactionScene gives and selects items, and then a test either calls a
 * reaction's Use directly or taps so that the hero walks there first. Use sets up the hero's item
 * animation for the key and the basket, so their effects are checked some frames later, while the
 * lock's effects are checked at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/input/cursor_controller.hpp"
#include "game/interaction/basket_script.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/interaction/key_script.hpp"
#include "game/interaction/lock_door.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/hero/player_character.hpp"
#include "tests/game/interaction/interaction_scene.hpp"

namespace veldgrim {
namespace {

// The reactions fixture on the game's own data: the hero and interface templates, the hero's
// animator and the effect clips.
class ReactionScene : public test::InteractionScene {
  public:
    ReactionScene() : InteractionScene("reactions.json", true) { Frames(2); }

    veldgrim::Inventory& Inventory() { return *Inventory::Get(); }
    // Adds the item and lets its pop-in end.
    void Give(const std::string& item) {
        Inventory().AddItem(item);
        Seconds(1);
    }
    void Select(const std::string& item) {
        // An item that is not held matches nothing and is passed over without a failure; the
        // NotHeld case below depends on that.
        for (ItemInstance& held : Inventory().Items)
            if (held.Def.Name == item) held.InvInput->SelectItem();
        Frames(1);
    }
    ChlopekUseItemWithAnimation& Usage() {
        return *PlayerCharacter::Find(World())->UseItemWithAnimation();
    }
    std::string HeroState() {
        return PlayerCharacter::Find(World())->Animator()->GetCurrentState().name;
    }
    bool Playing(const std::string& sound) {
        return Object(sound).GetComponent<vg::AudioSource>()->IsPlaying();
    }
    template <class R>
    R& Reaction(const std::string& object) {
        return *Object(object).GetComponent<R>();
    }
    // Gives and selects the item, then uses the object's reaction R; returns the object.
    template <class R>
    vg::SceneObject& UseWith(const std::string& item, const std::string& object) {
        // The order is fixed: the item must be in the inventory before it can be selected, and
        // selected before the reaction looks for it. Use is called without a walk and without
        // asking IsActive first.
        Give(item);
        Select(item);
        Reaction<R>(object).Use();
        return Object(object);
    }
};

TEST(UseReactionSceneTest, KeyIsTakenAtTheKeyFrameOfTheLowPick) {
    ReactionScene scene;
    // Held by reference because the key is switched off when taken and is still examined
    // afterwards.
    vg::Ref<vg::SceneObject> key(&scene.Object("Key"));
    scene.Reaction<KeyScript>("Key").Use();
    EXPECT_EQ(scene.Usage().ItemToUse.Get(), key.Get());
    // For the key, the object used and the object taken are the same; the basket test expects
    // nothing to take.
    EXPECT_EQ(scene.Usage().ItemToTake.Get(), key.Get());
    EXPECT_EQ(scene.Usage().SoundToPlay.Get(), &scene.Object("ItemPickUpSound 3"));
    scene.Frames(2);
    EXPECT_EQ(scene.HeroState(), "PickLow");
    EXPECT_FALSE(scene.Inventory().InInventory("Key")) << "not before the hand reaches it";
    scene.Seconds(0.6f);
    EXPECT_TRUE(scene.Inventory().InInventory("Key")) << "under its object's name";
    EXPECT_FALSE(key->ActiveSelf());
    EXPECT_TRUE(scene.Playing("ItemPickUpSound 3"));
}

TEST(UseReactionSceneTest, TapOnTheKeyWalksTakesItAndTheKeyOpensTheDoor) {
    ReactionScene scene;
    scene.Tap({-3, 0.25});
    scene.WalkToEnd();
    // The walk ends before the pick does, so time is given for the animation to reach the frame
    // that takes the key.
    scene.Seconds(1.2f);
    ASSERT_TRUE(scene.Inventory().InInventory("Key"));
    EXPECT_FALSE(scene.Clickable("Door").PickupActive()) << "the key is not selected yet";
    scene.Select("Key");
    scene.Tap({6, 0});
    scene.WalkToEnd();
    scene.Frames(2);
    EXPECT_FALSE(scene.Inventory().InInventory("Key"));
    EXPECT_TRUE(scene.Object("Door/DoorOpen").GetComponent<vg::SpriteRenderer>()->Enabled());
}

// The first three flags set up the inventory and the hero's hands; the last two are the expected
// IsActive of the two reactions.
struct ActiveCase {
    std::string name;
    bool give, select, handsFull;
    bool basket, door;
};

void PrintTo(const ActiveCase& c, std::ostream* os) { *os << c.name; }

class UseReactionActiveSceneTest : public ::testing::TestWithParam<ActiveCase> {};

// The basket asks for the twig and empty hands, the lock only for the key.
TEST_P(UseReactionActiveSceneTest, ConditionsOfTheBasketAndTheLock) {
    const ActiveCase& c = GetParam();
    ReactionScene scene;
    for (const char* item : {"Twig", "Key"}) {
        if (c.give) scene.Give(item);
    }
    if (c.handsFull) scene.Hero().HeldItem.Reset(&scene.Object("Log"));
    // Each reaction is asked with its own item selected, the twig for the basket and then the key
    // for the door. Without the select flag nothing is selected for either.
    if (c.select) scene.Select("Twig");
    EXPECT_EQ(scene.Reaction<BasketScript>("Basket").IsActive(), c.basket);
    if (c.select) scene.Select("Key");
    EXPECT_EQ(scene.Reaction<LockDoor>("Door").IsActive(), c.door);
}

// SelectedWithFullHands tells the two rules apart: the log in the hero's hands turns the basket
// off, while the door still accepts the selected key. HeldNotSelected shows that owning the items
// is not enough for either.
INSTANTIATE_TEST_SUITE_P(
    Conditions, UseReactionActiveSceneTest,
    ::testing::Values(ActiveCase{"Selected", true, true, false, true, true},
                      ActiveCase{"SelectedWithFullHands", true, true, true, false, true},
                      ActiveCase{"HeldNotSelected", true, false, false, false, false},
                      ActiveCase{"NotHeld", false, true, false, false, false}),
    [](const auto& p) { return p.param.name; });

TEST(UseReactionSceneTest, BasketIsKnockedDownWithTheTwig) {
    ReactionScene scene;
    vg::SceneObject& basket = scene.UseWith<BasketScript>("Twig", "Basket");
    // Checked before any frame has run, so the twig is spent by Use itself and not by the
    // animation.
    EXPECT_FALSE(scene.Inventory().InInventory("Twig")) << "used up at once";
    EXPECT_EQ(scene.Usage().ItemToUse.Get(), &basket);
    EXPECT_EQ(scene.Usage().ItemToTake.Get(), nullptr) << "the basket is not taken";
    EXPECT_EQ(scene.Usage().SoundToPlay.Get(), &scene.Object("ItemPickUpSound"));
    scene.Frames(2);
    EXPECT_EQ(scene.HeroState(), "KnockBasket");
    // The fall starts from the animation, so the basket needs time both to be hit and to drop
    // below a height of 1.
    scene.Seconds(2);
    EXPECT_LT(basket.GetTransform().Position().y, 1.0f) << "\"Used\" made the basket fall";
    EXPECT_TRUE(basket.ActiveSelf());
}

TEST(UseReactionSceneTest, LockOpensTheDoorUsesUpTheKeyAndFreesThePieces) {
    ReactionScene scene;
    vg::SceneObject& door = scene.UseWith<LockDoor>("Key", "Door");
    EXPECT_FALSE(door.GetComponent<vg::Collider2D>()->Enabled());
    EXPECT_FALSE(door.GetComponent<vg::SpriteRenderer>()->Enabled());
    EXPECT_TRUE(scene.Object("Door/DoorOpen").GetComponent<vg::SpriteRenderer>()->Enabled());
    EXPECT_FALSE(scene.Inventory().InInventory("Key"));
    EXPECT_TRUE(scene.Playing("LockerSound"));
    // The piece becomes clickable as part of opening the lock, with no further frame in between.
    EXPECT_TRUE(scene.Clickable("Piece").IsActive);
}

TEST(UseReactionSceneTest, BaseUseShowsEveryIconAtFullSizeEvenDuringItsPopIn) {
    ReactionScene scene;
    scene.Give("Key");
    // Added directly instead of through Give, which would wait a second and let the pop-in end.
    // Two frames later the twig is still growing, while the key is already at rest.
    scene.Inventory().AddItem("Twig");
    scene.Frames(2);
    InventoryInput* twig = scene.Inventory().Items.back().InvInput.Get();
    ASSERT_TRUE(twig && twig->IsInitialized()) << "still popping in";
    // Cleared first, so that finding it true below can only come from Use.
    CursorController::SettingFrame = false;
    scene.Reaction<KeyScript>("Key").Use();
    EXPECT_TRUE(CursorController::SettingFrame);
    // Both icons must be at full scale: the key, which had finished its pop-in, and the twig,
    // which was cut short in the middle of it.
    for (const ItemInstance& item : scene.Inventory().Items)
        EXPECT_EQ(item.InvInput->UIScaleVector, glm::vec3(1, 1, 0)) << item.Def.Name;
}

}  // namespace
}  // namespace veldgrim
