// The inventory bar with the hero: taps on icons, the pop-in, selection looks, drags and drops,
// and the blocker behind the bar.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/input/swipe_component.hpp"
#include "game/inventory/inventory_drag_and_drop.hpp"
#include "game/walking/hero/chlopek_movement_enable.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/inventory/inventory_scene.hpp"
#include "tests/game/inventory/inventory_test_components.hpp"

namespace veldgrim::test {
namespace {

// The scene points of the fixture: a trigger area that takes no items, and empty ground.
constexpr glm::vec2 kLever{4.0f, -2.0f};
// World coordinates rather than pixels: the tests pass them through scene.ScreenOf before they
// press, drag or tap there.
constexpr glm::vec2 kEmptyGround{0.0f, 0.0f};

// Out-back tweens overshoot a little on their way: a look is judged once settled, within a hair.
::testing::AssertionResult LooksLike(const glm::vec4& actual, const glm::vec4& expected) {
    // Red, green, blue and alpha are compared in turn. The first channel more than 0.001 off
    // fails, and the message prints both colours whole.
    for (int i = 0; i < 4; ++i)
        if (std::abs(actual[i] - expected[i]) > 1e-3f)
            return ::testing::AssertionFailure()
                   << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ", "
                   << actual.a << ") expected (" << expected.r << ", " << expected.g << ", "
                   << expected.b << ", " << expected.a << ")";
    return ::testing::AssertionSuccess();
}

class InventoryBar : public ::testing::Test {
  protected:
    // Has to stay the first member: the two references below are taken from this scene, and
    // members are initialised in the order they are declared.
    InventoryScene scene{"bar.json"};
    Inventory& inventory = scene.Inventory();
    PathMover& hero = *scene.Object("Player").GetComponent<PathMover>();

    // The icon's centre is looked up at the moment of the tap, so the item must have an icon in
    // the bar by then.
    void TapIcon(const std::string& item) { scene.Tap(scene.IconCentre(item)); }
    bool SwipeTracking() {
        return scene.World().FindObjectOfType<SwipeComponent>(true)->SwipeEnabled();
    }
    // Dereferences the icon without a check, so call it only while the item still has one. After
    // the last copy is removed there is nothing to refer to.
    InventoryDragAndDrop& Drag(const std::string& item) {
        return *scene.Icon(item)->GetComponent<InventoryDragAndDrop>();
    }
    vg::Image* DragPicture(const std::string& item) { return Drag(item).DragContainer(); }
    bool IconPictureShown(const std::string& item) {
        return scene.Icon(item)->InventoryIcon()->Enabled();
    }
    // Adds the items and waits for their pop-in to end.
    void Hold(std::initializer_list<const char*> items) {
        // A name given twice raises the count of one icon instead of making two: Hold({"Key",
        // "Key"}) leaves a single Key labelled "x2".
        for (const char* item : items)
            inventory.AddItem(item);
        // Longer than the half second in which an icon ignores taps, so a test may tap straight
        // after this.
        scene.Seconds(0.6f);
    }
};

TEST_F(InventoryBar, TapsDuringAPopInDoNotChangeTheSelection) {
    inventory.AddItem("Key");
    // It pops up from nothing.
    EXPECT_EQ(scene.Icon("Key")->GetTransform().LocalScale(), glm::vec3(0.0f));
    // 0.2 s into the pop-in both taps are refused. At 0.2 + 0.3 = 0.5 s the icon has its full
    // scale and the next tap counts.
    scene.Seconds(0.2f);
    TapIcon("Key");
    TapIcon("Key");
    EXPECT_FALSE(inventory.ItemSelected());
    scene.Seconds(0.3f);
    EXPECT_EQ(scene.Icon("Key")->UIScaleVector, glm::vec3(1.0f));
    TapIcon("Key");
    // HasItem asks for the selected item, not merely a held one, so this proves that the tap
    // selected the Key.
    EXPECT_TRUE(inventory.HasItem("Key"));

    // Its count rising pops it again: taps are ignored for another half second.
    inventory.AddItem("Key");
    // The Key is still selected here. A tap that counted would unselect it, so HasItem staying
    // true shows that the tap was ignored.
    scene.Seconds(0.2f);
    TapIcon("Key");
    EXPECT_TRUE(inventory.HasItem("Key"));
    // Now 0.2 + 0.4 = 0.6 s after the second arrival, past the half second, so this tap toggles
    // the selection off.
    scene.Seconds(0.4f);
    TapIcon("Key");
    EXPECT_FALSE(inventory.ItemSelected());
}

TEST_F(InventoryBar, TapsToggleOneSelectionAtATimeWithItsLook) {
    Hold({"Key", "Twig"});
    scene.Seconds(0.5f);
    const glm::vec4 unselected = InventoryInput::UnselectedColor();
    EXPECT_TRUE(LooksLike(scene.Icon("Key")->UIColor(), unselected));
    EXPECT_FLOAT_EQ(unselected.a, 0.5f);

    TapIcon("Key");
    scene.Seconds(0.6f);
    EXPECT_EQ(inventory.SelectedItemName(), "Key");
    EXPECT_TRUE(LooksLike(scene.Icon("Key")->UIColor(), InventoryInput::kSelectedColor));
    // The colour must reach the picture that is drawn, not just the value the icon reports.
    EXPECT_TRUE(
        LooksLike(scene.Icon("Key")->InventoryIcon()->Color, InventoryInput::kSelectedColor));

    // The Key is not tapped off first: selecting the Twig has to unselect it and fade it back.
    TapIcon("Twig");
    scene.Seconds(0.6f);
    EXPECT_EQ(inventory.SelectedItemName(), "Twig");
    EXPECT_FALSE(inventory.HasItem("Key"));
    EXPECT_TRUE(LooksLike(scene.Icon("Key")->UIColor(), unselected));
    EXPECT_TRUE(LooksLike(scene.Icon("Twig")->UIColor(), InventoryInput::kSelectedColor));

    TapIcon("Twig");
    scene.Seconds(0.6f);
    EXPECT_FALSE(inventory.ItemSelected());
    EXPECT_TRUE(LooksLike(scene.Icon("Twig")->UIColor(), unselected));
    // Selected is static and shared by all icons, so toggling the last one off must empty it as
    // well as the inventory's own answer.
    EXPECT_EQ(InventoryInput::Selected.Get(), nullptr);
}

TEST_F(InventoryBar, APressOnAnIconNeitherWalksNorScrolls) {
    Hold({"Key"});
    const glm::vec3 start = hero.GetTransform().Position();
    // Press and release are sent apart because the hold on the hero's input and on the swipe
    // exists only between them.
    scene.Press(scene.IconCentre("Key"));
    EXPECT_TRUE(hero.DisableInput);
    EXPECT_FALSE(SwipeTracking());
    scene.Release(scene.IconCentre("Key"));
    EXPECT_FALSE(hero.DisableInput);
    EXPECT_TRUE(SwipeTracking());
    // A walk started by the release would show as a changed position within this second.
    scene.Seconds(1.0f);
    EXPECT_EQ(hero.GetTransform().Position(), start);
    EXPECT_TRUE(inventory.HasItem("Key"));

    // The same release on the ground walks him: the fixture's hero does take taps.
    scene.Seconds(0.6f);
    scene.Tap(scene.ScreenOf(kEmptyGround));
    EXPECT_FALSE(hero.Stopped());
}

// towardsAnObject is written to the hero's PlayerGoingToObject flag, and stops is what Stopped()
// must answer after the tap.
struct WalkCase {
    const char* name;
    bool towardsAnObject;
    bool stops;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one InventoryBar already has.
class InventoryBarSelection : public InventoryBar,
                              public ::testing::WithParamInterface<WalkCase> {};

TEST_P(InventoryBarSelection, StopsOnlyAWalkTowardsAnObject) {
    Hold({"Key"});
    // Both cases start the same walk, and the flag is set by hand afterwards, so the flag is the
    // only difference between them.
    ASSERT_TRUE(hero.GoToPosition({6.0f, -3.0f, 0.0f}));
    hero.PlayerGoingToObject = GetParam().towardsAnObject;
    // Few enough frames that he is still on his way when the icon is tapped; the ground case
    // relies on that, since it expects him not to have stopped.
    scene.Frames(5);
    TapIcon("Key");
    EXPECT_TRUE(inventory.HasItem("Key"));
    EXPECT_EQ(hero.Stopped(), GetParam().stops);
    // The flag is cleared in both cases, even where the walk itself goes on.
    EXPECT_FALSE(hero.PlayerGoingToObject);
}

INSTANTIATE_TEST_SUITE_P(InventoryBar, InventoryBarSelection,
                         ::testing::Values(WalkCase{"TowardsAnObject", true, true},
                                           WalkCase{"OnTheGround", false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(InventoryBar, WhileTheHeroIsBusyTapsDoNothingButADragStillWorks) {
    Hold({"Key"});
    PlayerCharacter::Find(scene.World())->Movement()->DisableCharacterMovement();
    scene.Frame();
    TapIcon("Key");
    EXPECT_FALSE(inventory.ItemSelected());
    // The refused tap must not leave the hero's input held either.
    EXPECT_FALSE(hero.DisableInput);

    scene.DragTo(scene.IconCentre("Key"), scene.ScreenOf(kLever));
    EXPECT_TRUE(InventoryDragAndDrop::IsPending);
    scene.Release(scene.ScreenOf(kLever));
    scene.Frame();
    // The drag selected the Key although the tap could not, and a drop on the lever keeps it
    // selected.
    EXPECT_TRUE(inventory.HasItem("Key"));

    PlayerCharacter::Find(scene.World())->Movement()->EnableCharacterMovement();
    scene.Seconds(0.6f);
    // With movement enabled again the tap counts. It turns the selection off because the drag had
    // left the Key selected.
    TapIcon("Key");
    EXPECT_FALSE(inventory.ItemSelected());
}

TEST_F(InventoryBar, DropOnATriggerAreaThatTakesNoItemsKeepsTheItemSelected) {
    Hold({"Key", "Key"});
    // The test needs a count above one, since a single item has an empty label and its hiding
    // could not be seen.
    ASSERT_EQ(scene.CountLabel("Key"), "x2");
    const glm::vec3 start = hero.GetTransform().Position();
    // DragTo leaves the finger down; the drag lasts until the separate Release below, so the state
    // in between can be examined.
    scene.DragTo(scene.IconCentre("Key"), scene.ScreenOf(kLever));
    EXPECT_TRUE(InventoryDragAndDrop::IsPending);
    EXPECT_TRUE(InventoryDragAndDrop::WasDragged);
    EXPECT_TRUE(inventory.HasItem("Key"));
    EXPECT_EQ(Drag("Key").ActiveArea.Get(), &scene.Object("Lever"));
    // The picture follows the finger; the icon and its label are hidden meanwhile.
    ASSERT_TRUE(DragPicture("Key") && DragPicture("Key")->Object().ActiveSelf());
    EXPECT_EQ(DragPicture("Key")->Object().Name(), InventoryDragAndDrop::kDragCopyName);
    EXPECT_EQ(DragPicture("Key")->Sprite, scene.Icon("Key")->InventoryIcon()->Sprite);
    EXPECT_TRUE(DragPicture("Key")->Rect()->ContainsScreenPoint(scene.ScreenOf(kLever)));
    EXPECT_FALSE(IconPictureShown("Key"));
    EXPECT_EQ(scene.CountLabel("Key"), "");

    // The release counts as a tap on the lever with the drag still unsettled, which the hero
    // refuses: he does not walk.
    scene.Release(scene.ScreenOf(kLever));
    // Over an active area IsPending ends with the release itself and only WasDragged lasts until
    // the next frame. On empty ground both last until then.
    EXPECT_FALSE(InventoryDragAndDrop::IsPending);
    EXPECT_TRUE(InventoryDragAndDrop::WasDragged);
    EXPECT_FALSE(hero.DisableInput);
    scene.Frame();
    EXPECT_FALSE(InventoryDragAndDrop::WasDragged);
    EXPECT_FALSE(DragPicture("Key")->Object().ActiveSelf());
    EXPECT_TRUE(IconPictureShown("Key"));
    EXPECT_EQ(scene.CountLabel("Key"), "x2");
    EXPECT_TRUE(inventory.HasItem("Key"));
    // The area is forgotten once the drop has settled, so it cannot carry over into the next drag.
    EXPECT_EQ(Drag("Key").ActiveArea.Get(), nullptr);
    scene.Seconds(1.0f);
    EXPECT_EQ(hero.GetTransform().Position(), start);
    EXPECT_TRUE(SwipeTracking());
}

TEST_F(InventoryBar, DropOnEmptyGroundGlidesBackAndUnselectsEvenWhilePaused) {
    Hold({"Key"});
    const glm::vec3 start = hero.GetTransform().Position();
    const glm::vec2 ground = scene.ScreenOf(kEmptyGround);
    scene.DragTo(scene.IconCentre("Key"), ground);
    // This separates the two kinds of drop: with no active area under the finger the release sends
    // the picture gliding back and ends in an unselected item.
    EXPECT_FALSE(Drag("Key").IsItemOverActiveArea);
    scene.Release(ground);
    // Both flags last one frame past the release, so the release walks nobody.
    EXPECT_TRUE(InventoryDragAndDrop::IsPending);
    EXPECT_TRUE(InventoryDragAndDrop::WasDragged);
    scene.Frame();
    EXPECT_FALSE(InventoryDragAndDrop::IsPending);
    EXPECT_FALSE(InventoryDragAndDrop::WasDragged);
    EXPECT_FALSE(hero.DisableInput);

    // The glide back runs on real time.
    scene.World().SetTimeScale(0);
    vg::RectTransform* picture = DragPicture("Key")->Rect();
    // A copy of the position, taken before any more frames run, so the moving picture can be
    // compared with where it was let go.
    const glm::vec2 dropped = picture->AnchoredPosition;
    // Halfway through the glide the picture is still shown, has moved, and the item is still
    // selected.
    scene.Seconds(0.25f);
    EXPECT_TRUE(DragPicture("Key")->Object().ActiveSelf());
    EXPECT_NE(picture->AnchoredPosition, dropped);
    EXPECT_TRUE(inventory.HasItem("Key"));
    // 0.25 + 0.3 = 0.55 s after the first check the glide is over: the copy is hidden at the icon,
    // the icon's picture is back and the selection is gone.
    scene.Seconds(0.3f);
    EXPECT_FALSE(DragPicture("Key")->Object().ActiveSelf());
    EXPECT_TRUE(picture->ContainsScreenPoint(scene.IconCentre("Key")));
    EXPECT_TRUE(IconPictureShown("Key"));
    EXPECT_FALSE(inventory.ItemSelected());
    // Time has to run again, or a walk wrongly started by the drop could not show in the second
    // that follows.
    scene.World().SetTimeScale(1);
    scene.Seconds(1.0f);
    EXPECT_EQ(hero.GetTransform().Position(), start);
}

struct CombineCase {
    const char* name;
    const char* item;
    bool used;
};

void PrintTo(const CombineCase& c, std::ostream* os) { *os << c.name; }

class InventoryBarCombine : public InventoryBar,
                            public ::testing::WithParamInterface<CombineCase> {};

TEST_P(InventoryBarCombine, DropOnACombineObjectWalksThereAndUsesOrShrugs) {
    Hold({"Key", "Twig"});
    const glm::vec2 basket = scene.ScreenOf({1.0f, -2.0f});
    scene.DragTo(scene.IconCentre(GetParam().item), basket);
    scene.Release(basket);
    EXPECT_FALSE(hero.Stopped()) << "walks to the basket's approach point";
    // The 8 s limit makes a hero who never arrives fail the checks below instead of hanging the
    // test.
    for (float t = 0; t < 8.0f && !hero.Stopped(); t += InventoryScene::kFrame)
        scene.Frame();
    // He has only just stopped; these frames let the basket's reaction and the animator's state
    // follow.
    scene.Frames(3);
    EXPECT_NEAR(hero.GetTransform().Position().x, 1.0f, 1e-3f);
    auto* reaction = scene.Object("Basket").GetComponent<InventoryTestNeedsItem>();
    EXPECT_EQ(reaction->uses, GetParam().used ? 1 : 0);
    const vg::AnimatorStateInfo state = hero.MyAnimator()->GetCurrentState();
    // Compares two truths. For the Key used is false, so the state must be WhatToDo; for the Twig
    // used is true, so it must be any other state.
    EXPECT_EQ(state.name == "WhatToDo", !GetParam().used) << state.name;
    EXPECT_TRUE(inventory.HasItem(GetParam().item));
}

INSTANTIATE_TEST_SUITE_P(InventoryBar, InventoryBarCombine,
                         ::testing::Values(CombineCase{"TheItemItWants", "Twig", true},
                                           CombineCase{"AnotherItem", "Key", false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(InventoryBar, AnItemDroppedOnAnotherIconIsNotCombined) {
    Hold({"Key", "Twig"});
    scene.DragTo(scene.IconCentre("Key"), scene.IconCentre("Twig"));
    scene.Release(scene.IconCentre("Twig"));
    // Outlasts the glide back, so the selection and the icon's picture are checked in their final
    // state.
    scene.Seconds(1.0f);
    EXPECT_EQ(inventory.GetItemsQuantity("Key"), 1);
    EXPECT_EQ(inventory.GetItemsQuantity("Twig"), 1);
    EXPECT_FALSE(inventory.ItemSelected());
    EXPECT_TRUE(IconPictureShown("Key"));
    EXPECT_FALSE(hero.DisableInput);
}

TEST_F(InventoryBar, AnIconUsedUpDuringItsDragEndsTheDrag) {
    Hold({"Key", "Twig"});
    scene.DragTo(scene.IconCentre("Key"), scene.ScreenOf(kEmptyGround));
    ASSERT_TRUE(InventoryDragAndDrop::IsPending);
    // Another item used up meanwhile does not end it.
    inventory.RemoveItem("Twig");
    scene.Frame();
    EXPECT_TRUE(InventoryDragAndDrop::IsPending);
    EXPECT_TRUE(InventoryDragAndDrop::WasDragged);

    // Removing the dragged item takes away the icon that runs the drag. By the next frame the
    // flags, the hero's input and the swipe must all be released without any finger being lifted.
    inventory.RemoveItem("Key");
    scene.Frame();
    EXPECT_FALSE(InventoryDragAndDrop::IsPending);
    EXPECT_FALSE(InventoryDragAndDrop::WasDragged);
    EXPECT_FALSE(hero.DisableInput);
    EXPECT_TRUE(SwipeTracking());
    // Searched by name in the whole world because the icon that gave access to the copy no longer
    // exists.
    EXPECT_EQ(scene.World().Find(InventoryDragAndDrop::kDragCopyName), nullptr);
    // The finger was still down. Its late release must not bring the ended drag back.
    scene.Release(scene.ScreenOf(kEmptyGround));
    scene.Frames(2);
    EXPECT_FALSE(InventoryDragAndDrop::IsPending);
}

TEST_F(InventoryBar, PressingTheBarBackgroundHoldsTheHeroUntilTheRelease) {
    Hold({"Key"});
    // The left end of the bar holds no icon.
    const vg::RectTransform* bar = scene.Bar().GetComponent<vg::RectTransform>();
    glm::vec2 left = scene.IconCentre("Key");
    // Steps left while the next point is still on the bar. From x = 1100 with the bar's edge at
    // 605 it stops at 610, because 600 would be outside.
    while (bar->ContainsScreenPoint(left - glm::vec2(10.0f, 0.0f)))
        left.x -= 10.0f;
    // Keeps the press well clear of the icon; otherwise the test would be pressing the Key instead
    // of the background.
    ASSERT_LT(left.x, scene.IconCentre("Key").x - 100.0f);
    const glm::vec3 start = hero.GetTransform().Position();
    scene.Press(left);
    EXPECT_TRUE(hero.DisableInput);
    // The finger is lifted off the bar on purpose: the hold that began there must still end, and
    // the release must not count as a tap on the ground.
    scene.Release(scene.ScreenOf(kEmptyGround));
    EXPECT_FALSE(hero.DisableInput);
    scene.Seconds(1.0f);
    EXPECT_EQ(hero.GetTransform().Position(), start);
    EXPECT_FALSE(inventory.ItemSelected());
}

TEST_F(InventoryBar, ACloseUpThatTookTheHerosTapsKeepsThem) {
    Hold({"Key"});
    // Set before any gesture, as if something else held the input. Each gesture below may give
    // back only a hold it took itself.
    hero.DisableInput = true;
    TapIcon("Key");
    EXPECT_TRUE(inventory.HasItem("Key"));
    EXPECT_TRUE(hero.DisableInput) << "after a tap on an icon";

    scene.DragTo(scene.IconCentre("Key"), scene.ScreenOf(kLever));
    scene.Release(scene.ScreenOf(kLever));
    scene.Frame();
    // Confirms that the drag has fully settled, so the next check is not made too early.
    EXPECT_FALSE(InventoryDragAndDrop::WasDragged);
    EXPECT_TRUE(hero.DisableInput) << "after a drop";

    const glm::vec2 barLeft(620.0f, 70.0f);
    scene.Tap(barLeft);
    EXPECT_TRUE(hero.DisableInput) << "after a press on the bar";
    // The swipe is handed back although the hero's input stays held: the two are restored
    // independently.
    EXPECT_TRUE(SwipeTracking());
}

}  // namespace
}  // namespace veldgrim::test
