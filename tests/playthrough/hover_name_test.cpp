// The name beside the pointer and the cursor's picture, headless: the mouse hovering over the
// shipped walking demo, a finger's first tap, the keys' fallbacks, and a name for every
// interactive object of the shipped scenes.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_manager.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/input/cursor_controller.hpp"
#include "game/input/hardware_pointer.hpp"
#include "game/input/hover_name_label.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/interaction/clickable_texts.hpp"
#include "game/inventory/inventory.hpp"
#include "tests/playthrough/chapter_checks.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim::test {
namespace {

// Moves the pointer over a headless world and reads back what the name label and the drawn cursor
// show. The fixture loads the walking demo and turns world points into screen pixels, and frames
// run after each move before anything is read. Its tests cover a mouse, a selected item, a finger
// and the choice of the name key. The last test does without the fixture and loads a list of
// scenes in turn, checking the name key of the clickables found in each.
constexpr int kWalkingDemo = 1;
constexpr glm::vec2 kWalkKey{-5.5f, 0.25f};
// A spot with nothing to name: the tests expect no label and the default cursor here.
constexpr glm::vec2 kWalkGround{0.0f, -1.0f};
constexpr glm::vec2 kWalkDoor{7.3f, 4.0f};

class Hover : public testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(run.World().Scenes().LoadSceneNow(kWalkingDemo, &error)) << error;
        run.Frames(2);
    }
    // Only moves the pointer, with no press, so any change comes from hovering. The two frames let
    // the label and the cursor catch up before a test reads them.
    void MoveTo(glm::vec2 world) {
        run.World().GetInput().PointerMove(run.ScreenOf(world));
        run.Frames(2);
    }
    HoverNameLabel& Label() { return *run.World().FindObjectOfType<HoverNameLabel>(); }
    HardwarePointer& Pointer() { return *run.World().FindObjectOfType<HardwarePointer>(); }

    // Must stay above `run`, whose save path is built from it; members are built in this order and
    // destroyed in reverse, so the directory outlives the world.
    ScratchDir dir{"hover-name"};
    ChapterRun run{dir / "save"};
};

TEST_F(Hover, TheMouseOverAnObjectShowsItsNameAndTheHand) {
    MoveTo(kWalkGround);
    EXPECT_FALSE(Label().Showing());
    EXPECT_EQ(Pointer().CurrentCursor(), CursorType::Default);

    MoveTo(kWalkKey);
    ASSERT_TRUE(Label().Showing());
    EXPECT_EQ(Label().ShownKey(), "name.key");
    EXPECT_NE(Pointer().CurrentCursor(), CursorType::Default);
    EXPECT_TRUE(Pointer().SoftwareImageShown()) << "the picture is drawn by the game";
    // The pointer rests on a screen pixel, so the picture is taken at the screen it pointed on.
    EXPECT_TRUE(run.Render({1280, 720})->SavePng(ShotsDir() / "hover_name_key.png"));

    // The panel sits beside the pointer, not over it.
    const vg::ScreenRectF panel =
        run.Get<vg::RectTransform>(
               "SceneSingleton<CursorController>/Cursor Canvas/Hover Name/Panel")
            .ScreenBounds();
    // The pointer is over the panel only if both coordinates fall within its bounds, edges
    // included, so being clear of it along one axis is enough to pass.
    const glm::vec2 at = run.ScreenOf(kWalkKey);
    EXPECT_FALSE(at.x >= panel.x && at.x <= panel.x + panel.width && at.y >= panel.y &&
                 at.y <= panel.y + panel.height);

    MoveTo(kWalkGround);
    EXPECT_FALSE(Label().Showing()) << "the name goes with the pointer";
    EXPECT_EQ(Pointer().CurrentCursor(), CursorType::Default);
}

TEST_F(Hover, ASelectedItemRidesOnThePointer) {
    ASSERT_TRUE(Take(run, kWalkKey, "Key"));
    run.Tap(IconOf(run, "Key"));
    MoveTo(kWalkGround);
    const Inventory* inventory = Inventory::Get();
    ASSERT_TRUE(inventory && inventory->ItemSelected());
    // Compares the picture itself with the inventory's icon, so a different picture that merely
    // looks alike would not pass.
    EXPECT_EQ(Pointer().DrawnPicture(), inventory->SelectedIcon());
    inventory = nullptr;
    Inventory::Get()->UnselectInventory();
    run.Frames(2);
    EXPECT_NE(Pointer().DrawnPicture(), nullptr);
    EXPECT_NE(Pointer().DrawnPicture()->Name(), "items/icon_Key") << "back to the cursor picture";
}

TEST_F(Hover, AFingerSeesTheNameOnItsFirstTapOnly) {
    // Set before the first move, so that this move and the taps after it count as a finger's.
    run.World().GetInput().SetPointerTouch(true);
    MoveTo(kWalkKey);
    EXPECT_FALSE(Label().Showing()) << "a finger does not hover";
    EXPECT_FALSE(Pointer().SoftwareImageShown()) << "no cursor under a finger";

    run.TapWorld(kWalkDoor);
    EXPECT_TRUE(Label().Showing());
    EXPECT_EQ(Label().ShownKey(), "name.door");
    // Waits for the label's own display time plus half a second, so the test still holds if that
    // time is changed.
    run.Seconds(Label().TouchSeconds + 0.5f);
    EXPECT_FALSE(Label().Showing()) << "shown for a moment";
    // The label is already gone before the second tap, so its absence afterwards shows that the
    // repeated tap did not bring it back.
    run.Seconds(1.0f);
    run.TapWorld(kWalkDoor);
    EXPECT_FALSE(Label().Showing()) << "the second tap on it acts without the name";
}

// Follows the order in which a key is chosen: the object's own key first, then one made from its
// kind of reaction, then the default. With its own key cleared, the door goes from "name.door" to
// "name.LockDoor", while the basket drops to the default.
TEST_F(Hover, NameKeysFallBackToTheKindOfReactionThenToAGenericName) {
    auto& door = run.Get<ClickableItem>("Door");
    auto& basket = run.Get<ClickableItem>("Basket");
    EXPECT_EQ(NameKeyOf(door), "name.door");
    door.NameKey.clear();
    EXPECT_EQ(NameKeyOf(door), "name.LockDoor");
    basket.NameKey.clear();
    EXPECT_EQ(NameKeyOf(basket), kDefaultNameKey) << "no name for a basket's kind";
}

TEST(ShippedNames, EveryInteractiveObjectOfTheShippedScenesHasItsOwnName) {
    const ScratchDir dir("shipped-names");
    ChapterRun run(dir / "save");
    const auto* localization = run.World().Service<vg::Localization>();
    ASSERT_TRUE(localization);
    // The scenes are listed by hand, so a newly added scene is covered only once its index is put
    // here.
    for (int index : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 20, 21, 39}) {
        SCOPED_TRACE("scene " + std::to_string(index));
        std::string error;
        ASSERT_TRUE(run.World().Scenes().LoadSceneNow(index, &error)) << error;
        run.Frames(1);
        for (ClickableItem* clickable : run.World().FindObjectsOfType<ClickableItem>(true)) {
            // Checked apart from the translation, because NameKeyOf replaces an empty key with a
            // fallback that could itself have a translation and hide the gap.
            EXPECT_FALSE(clickable->NameKey.empty()) << clickable->Object().Path();
            EXPECT_TRUE(localization->HasKey(NameKeyOf(*clickable))) << clickable->Object().Path();
        }
    }
}

}  // namespace
}  // namespace veldgrim::test
