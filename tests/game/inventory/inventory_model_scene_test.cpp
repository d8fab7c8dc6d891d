// The inventory's items, counts, hidden items, queries and recipes, in a scene with the game's
// in-game interface template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/ui/image.hpp"
#include "game/input/cursor_links.hpp"
#include "game/inventory/inventory_drag_and_drop.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/walking_links.hpp"
#include "tests/game/inventory/inventory_scene.hpp"

namespace veldgrim::test {
namespace {

using Names = std::vector<std::string>;

// Writes each visible entry as its name, an "x" and its count, in bar order: two Keys give
// "Keyx2". Hidden items are left out.
Names VisibleNames(const Inventory& inventory) {
    Names names;
    for (const ItemInstance& item : inventory.Items)
        names.push_back(item.Def.Name + "x" + std::to_string(item.Count));
    return names;
}

bool EmptyBarShown(InventoryScene& scene) {
    vg::SceneObject* dummy = scene.Bar().GetTransform().Find("dummy_content");
    // A bar without that child also reads as not showing the placeholder.
    return dummy && dummy->ActiveSelf();
}

TEST(InventoryItems, CountsLabelsAndTheEmptyBarPlaceholder) {
    InventoryScene scene;
    Inventory& inventory = scene.Inventory();
    EXPECT_TRUE(EmptyBarShown(scene));

    inventory.AddItem("Key");
    EXPECT_FALSE(EmptyBarShown(scene));
    EXPECT_EQ(scene.CountLabel("Key"), "");  // "x1" is never shown
    inventory.AddItem("Key");
    // The counts change at once, but a frame is run before the icons' pictures are read.
    scene.Frame();
    EXPECT_EQ(VisibleNames(inventory), (Names{"Keyx2"}));
    EXPECT_EQ(scene.IconPictures(), (Names{"items/icon_Key"}));
    EXPECT_EQ(scene.CountLabel("Key"), "x2");
    EXPECT_EQ(inventory.GetItemsQuantity("Key"), 2);

    // Going from two to one keeps the entry and its icon, and the label goes blank again.
    inventory.RemoveItem("Key");
    scene.Frame();
    EXPECT_EQ(scene.IconPictures(), (Names{"items/icon_Key"}));
    EXPECT_EQ(scene.CountLabel("Key"), "");
    EXPECT_FALSE(EmptyBarShown(scene));

    // The last copy takes the entry and its icon with it, which brings the placeholder back.
    inventory.RemoveItem("Key");
    scene.Frame();
    EXPECT_TRUE(scene.IconPictures().empty());
    EXPECT_EQ(inventory.GetItemsQuantity("Key"), 0);
    EXPECT_FALSE(inventory.InInventory("Key"));
    EXPECT_TRUE(EmptyBarShown(scene));
}

TEST(InventoryItems, IconsLineUpInArrivalOrderUnderTheBar) {
    InventoryScene scene;
    Inventory& inventory = scene.Inventory();
    // Four arrivals make three entries: the second Twig raises the count of the first and does not
    // move it.
    for (const char* name : {"Twig", "Key", "Twig", "Bucket With Rope"})
        inventory.AddItem(name);
    scene.Frame();
    EXPECT_EQ(VisibleNames(inventory), (Names{"Twigx2", "Keyx1", "Bucket With Ropex1"}));
    // The third picture is the Twig's again because the bucket's definition in this fixture uses
    // the same one.
    EXPECT_EQ(scene.IconPictures(),
              (Names{"items/icon_Twig", "items/icon_Key", "items/icon_Twig"}));
    // Each icon is its own copy of the template, owned by this inventory.
    for (const ItemInstance& item : inventory.Items) {
        ASSERT_NE(item.InvInput.Get(), nullptr) << item.Def.Name;
        EXPECT_EQ(item.InvInput->Inventory.Get(), &inventory);
        EXPECT_EQ(item.GUIObject->GetTransform().Parent(), &scene.Bar());
    }
}

TEST(InventoryItems, UnknownAndMissingNamesChangeNothing) {
    InventoryScene scene;
    Inventory& inventory = scene.Inventory();
    inventory.AddItem("Key");
    // Started after the Key has been added, so only the four calls below can write into it.
    vg::log::Capture log;
    inventory.AddItem("key");  // names are case-sensitive
    inventory.AddItem("Lantern");
    inventory.RemoveItem("Bone");
    // The second argument turns the log line off.
    inventory.RemoveItem("Twig", false);
    scene.Frame();
    EXPECT_EQ(VisibleNames(inventory), (Names{"Keyx1"}));
    EXPECT_TRUE(inventory.HiddenItems.empty());
    // Only the removal that asked for it is logged, whether or not the item was held.
    EXPECT_TRUE(log.Contains(vg::log::Level::Info, "Remove Item: Bone"));
    EXPECT_FALSE(log.Contains("Remove Item: Twig"));
}

TEST(InventoryItems, HiddenItemsAreOwnedButNeverShownSelectedOrRemoved) {
    InventoryScene scene;
    Inventory& inventory = scene.Inventory();
    inventory.AddItem("Secret");
    inventory.AddItem("Secret");
    scene.Frame();
    // InInventory looks at hidden items too. HasItem, the quantity and AbleToCraft leave them out,
    // so a held Secret answers false, 0 and false.
    EXPECT_TRUE(inventory.InInventory("Secret"));
    EXPECT_FALSE(inventory.HasItem("Secret"));
    EXPECT_EQ(inventory.GetItemsQuantity("Secret"), 0);
    EXPECT_FALSE(inventory.AbleToCraft("Secret"));
    EXPECT_TRUE(inventory.Items.empty());
    // A hidden item added twice is held twice, each with an inactive icon.
    ASSERT_EQ(inventory.HiddenItems.size(), 2u);
    for (const ItemInstance& item : inventory.HiddenItems) {
        // Hidden items do not stack as visible ones do: the second Secret is a new entry and
        // neither count rises.
        EXPECT_EQ(item.Count, 1);
        ASSERT_TRUE(item.GUIObject);
        EXPECT_FALSE(item.GUIObject->ActiveSelf());
    }
    EXPECT_TRUE(scene.IconPictures().empty());
    EXPECT_TRUE(EmptyBarShown(scene));

    inventory.RemoveItem("Secret");
    // RemoveItem does not reach the hidden items, so both are still held.
    EXPECT_EQ(inventory.HiddenItems.size(), 2u);
}

TEST(InventoryItems, OverIconAndExceptionLayer) {
    InventoryScene scene;
    Inventory& inventory = scene.Inventory();
    inventory.AddItem("MultipleCoins");
    inventory.AddItem("Key");
    scene.Frame();
    // Both references point into Items, so nothing may be added or removed while they are in use.
    const ItemInstance& coins = inventory.Items[0];
    EXPECT_EQ(coins.GUIObject->Layer(), Inventory::kExceptionLayer);
    vg::SceneObject* over = coins.GUIObject->GetTransform().Find("OverIcon");
    ASSERT_NE(over, nullptr);
    // The extra picture sits at the centre of its icon at a quarter of its size.
    EXPECT_EQ(over->GetTransform().LocalScale(), glm::vec3(0.25f));
    EXPECT_EQ(over->GetTransform().LocalPosition(), glm::vec3(0.0f));
    const auto* picture = over->GetComponent<vg::Image>();
    ASSERT_TRUE(picture && picture->Sprite);
    EXPECT_EQ(picture->Sprite->Name(), "items/icon_Coin");

    const ItemInstance& key = inventory.Items[1];
    // An ordinary item keeps the layer of the template its icon is copied from; only the coins get
    // the exception layer.
    EXPECT_EQ(key.GUIObject->Layer(),
              scene.Object("UI").GetTransform().Find("InventoryBar/item_container")->Layer());
    EXPECT_EQ(key.GUIObject->GetTransform().Find("OverIcon"), nullptr);
}

TEST(InventoryItems, WithoutABarItemsAreStillHeldAndTheSceneIsToldOnce) {
    // Declared before the scene so that a message written while the scene loads is counted as
    // well.
    vg::log::Capture log;
    InventoryScene scene("no_bar.json");
    Inventory& inventory = scene.Inventory();
    inventory.AddItem("Key");
    inventory.AddItem("Key");
    // The count runs 1, 2, 1, 2 over the four calls, so items are tracked without a bar, and the
    // four calls together give just one message.
    inventory.RemoveItem("Key", false);
    inventory.AddItem("Key");
    scene.Frame();
    EXPECT_EQ(VisibleNames(inventory), (Names{"Keyx2"}));
    EXPECT_FALSE(inventory.ItemSelected());
    EXPECT_EQ(log.Count("no inventory bar"), 1u);
}

TEST(InventorySelection, QueriesFollowTheSelectedIcon) {
    InventoryScene scene;
    Inventory& inventory = scene.Inventory();
    for (const char* name : {"Key", "Twig", "Bone"})
        inventory.AddItem(name);
    scene.Frame();
    EXPECT_EQ(inventory.SelectedItemName(), "");
    EXPECT_FALSE(inventory.ItemSelected());
    EXPECT_FALSE(inventory.HasItem("Key"));

    // Selects through the icon directly, with no tap, so the pop-in's refusal of taps plays no
    // part here.
    scene.Icon("Twig")->SetSelect(true);
    EXPECT_EQ(inventory.SelectedItemName(), "Twig");
    EXPECT_TRUE(inventory.HasItem("Twig"));
    EXPECT_FALSE(inventory.HasItem("Key"));
    EXPECT_TRUE(inventory.InInventory("Key"));

    // Selecting another unselects the first: one selection at a time.
    scene.Icon("Bone")->SetSelect(true);
    EXPECT_EQ(inventory.SelectedItemName(), "Bone");
    EXPECT_FALSE(inventory.HasItem("Twig"));
    EXPECT_EQ(InventoryInput::Selected.Get(), &scene.Icon("Bone")->Object());
    // A new icon starts unselected without taking the name from the selected one.
    inventory.AddItem("Knife");
    // Runs past the Knife's pop-in, so its first look has settled and any selection it took would
    // show.
    scene.Seconds(0.6f);
    EXPECT_EQ(InventoryInput::Selected.Get(), &scene.Icon("Bone")->Object());
    EXPECT_EQ(inventory.SelectedItemName(), "Bone");

    // Clears the selection without naming an item, and the static Selected must be emptied along
    // with it.
    inventory.UnselectInventory();
    EXPECT_FALSE(inventory.ItemSelected());
    EXPECT_EQ(InventoryInput::Selected.Get(), nullptr);
}

TEST(InventorySelection, SelectionEventNamesTheItem) {
    InventoryScene scene;
    Inventory& inventory = scene.Inventory();
    inventory.AddItem("Key");
    inventory.AddItem("Twig");
    scene.Frame();
    Names heard;
    inventory.OnSelection.AddListener([&](const std::string& name) { heard.push_back(name); });
    scene.Icon("Key")->SetSelect(true);
    scene.Icon("Key")->SetSelect(false);
    scene.Icon("Twig")->SetSelect(true);
    // Three calls but two names: unselecting the Key is not announced.
    EXPECT_EQ(heard, (Names{"Key", "Twig"}));
}

TEST(InventorySelection, RemovingTheSelectedItemLeavesNothingSelected) {
    InventoryScene scene;
    Inventory& inventory = scene.Inventory();
    inventory.AddItem("Key");
    inventory.AddItem("Twig");
    scene.Seconds(0.6f);
    scene.Icon("Key")->SetSelect(true);
    scene.Seconds(0.6f);
    inventory.RemoveItem("Key");
    // Checked with no frame in between: the selection ends with the removal itself.
    EXPECT_FALSE(inventory.ItemSelected());
    EXPECT_FALSE(inventory.HasItem("Key"));
    // The icons left fade back to the unselected look.
    scene.Seconds(0.6f);
    // Compared exactly, without a tolerance, because the fade has ended by now.
    EXPECT_EQ(scene.Icon("Twig")->UIColor(), InventoryInput::UnselectedColor());
}

// The crafting wait: frames of a quarter second add up exactly.
constexpr float kQuarter = 0.25f;

TEST(InventoryCrafting, RecipeFiresOnlyAfterStrictlyMoreThanTwoSeconds) {
    InventoryScene scene;
    Inventory& inventory = scene.Inventory();
    inventory.AddItem("Bone");
    inventory.AddItem("Knife");
    scene.Frames(8, kQuarter);  // exactly 2 s
    EXPECT_EQ(VisibleNames(inventory), (Names{"Bonex1", "Knifex1"}));
    // The ninth frame brings the wait to 2.25 s. At exactly 2 s the recipe still had to hold back.
    scene.Frame(kQuarter);
    EXPECT_EQ(VisibleNames(inventory), (Names{"SharpBonex1"}));
    scene.Frame();
    EXPECT_EQ(scene.IconPictures(), (Names{"items/icon_SharpBone"}));
}

TEST(InventoryCrafting, EveryArrivalRestartsTheWait) {
    InventoryScene scene;
    Inventory& inventory = scene.Inventory();
    inventory.AddItem("Bone");
    scene.Frames(6, kQuarter);
    inventory.AddItem("Knife");
    // At the end of these frames 3 s have passed since the Bone but only 1.5 s since the Knife, so
    // nothing is crafted yet.
    scene.Frames(6, kQuarter);
    inventory.AddItem("Twig");  // an unrelated item restarts it too
    // 2 s after the Twig. Counted from the Knife, the wait would have passed 2 s on the third of
    // these frames, at 1.5 + 0.75 = 2.25 s.
    scene.Frames(8, kQuarter);
    EXPECT_EQ(VisibleNames(inventory), (Names{"Bonex1", "Knifex1", "Twigx1"}));
    scene.Frame(kQuarter);
    // The output joins at the end, so it stands behind the Twig that was there before it.
    EXPECT_EQ(VisibleNames(inventory), (Names{"Twigx1", "SharpBonex1"}));
}

TEST(InventoryCrafting, AnInputHeldSeveralTimesIsUsedOnePerCraft) {
    InventoryScene scene;
    Inventory& inventory = scene.Inventory();
    for (int i = 0; i < 3; ++i)
        inventory.AddItem("Bone");
    inventory.AddItem("Knife");
    inventory.AddItem("Knife");
    scene.Frames(9, kQuarter);
    // One of each input is used: 3 - 1 = 2 Bones and 2 - 1 = 1 Knife. The recipe does not run
    // twice in one check, though the inputs would allow it.
    EXPECT_EQ(VisibleNames(inventory), (Names{"Bonex2", "Knifex1", "SharpBonex1"}));
    // The output's arrival set the check again: the recipe fires again 2 s later.
    scene.Frames(8, kQuarter);
    EXPECT_EQ(VisibleNames(inventory), (Names{"Bonex2", "Knifex1", "SharpBonex1"}));
    scene.Frame(kQuarter);
    // The last Knife is used up and its entry disappears, while the second output raises the count
    // of the first.
    EXPECT_EQ(VisibleNames(inventory), (Names{"Bonex1", "SharpBonex2"}));
    // 5 s more change nothing: a Bone is left but no Knife.
    scene.Frames(20, kQuarter);
    EXPECT_EQ(VisibleNames(inventory), (Names{"Bonex1", "SharpBonex2"}));
}

// The order of recipes matters. The two lists are the visible items after one crafting check and
// after a second.
struct ChainCase {
    const char* name;
    std::vector<ItemCraftingDefinition> recipes;
    Names afterFirstPass;
    Names afterSecondPass;
};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

class InventoryCraftingChain : public ::testing::TestWithParam<ChainCase> {};

// With kSharpen first, one check turns Bone and Knife into SharpBone and binds it with the Twig.
// With kBind first, that recipe finds no SharpBone yet and succeeds only at the second check.
TEST_P(InventoryCraftingChain, StepsFollowTheRecipeOrder) {
    InventoryScene scene;
    Inventory& inventory = scene.Inventory();
    // Replaces the fixture's recipes before any item arrives, so only the listed ones can fire.
    inventory.CraftingDefinitions = GetParam().recipes;
    for (const char* name : {"Bone", "Knife", "Twig"})
        inventory.AddItem(name);
    // Nine quarter seconds are 2.25 s, enough for one check but not for two.
    scene.Frames(9, kQuarter);
    EXPECT_EQ(VisibleNames(inventory), GetParam().afterFirstPass);
    scene.Frames(9, kQuarter);
    EXPECT_EQ(VisibleNames(inventory), GetParam().afterSecondPass);
}

const ItemCraftingDefinition kSharpen{{"Bone", "Knife"}, "SharpBone"};
const ItemCraftingDefinition kBind{{"SharpBone", "Twig"}, "Bucket With Rope"};

INSTANTIATE_TEST_SUITE_P(
    Inventory, InventoryCraftingChain,
    ::testing::Values(
        // The output of an earlier recipe feeds a later one in the same pass.
        ChainCase{"SamePass", {kSharpen, kBind}, {"Bucket With Ropex1"}, {"Bucket With Ropex1"}},
        // Otherwise the next step waits for the next check, 2 s later.
        ChainCase{
            "NextPass", {kBind, kSharpen}, {"Twigx1", "SharpBonex1"}, {"Bucket With Ropex1"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(InventoryCrafting, HiddenInputsNeverCraft) {
    InventoryScene scene;
    Inventory& inventory = scene.Inventory();
    inventory.CraftingDefinitions = {{{"Secret", "Key"}, "Twig"}};
    inventory.AddItem("Secret");
    inventory.AddItem("Key");
    // 5 s is well past the wait, so the recipe had its chance with the Key and a hidden Secret.
    scene.Frames(20, kQuarter);
    EXPECT_EQ(VisibleNames(inventory), (Names{"Keyx1"}));
    EXPECT_EQ(inventory.HiddenItems.size(), 1u);
}

TEST(InventoryCrafting, NothingCraftsWhilePaused) {
    InventoryScene scene;
    Inventory& inventory = scene.Inventory();
    inventory.AddItem("Bone");
    inventory.AddItem("Knife");
    scene.Frames(4, kQuarter);
    scene.World().SetTimeScale(0);
    // 40 frames are 10 s of real time, none of which may count towards the wait.
    scene.Frames(40, kQuarter);
    EXPECT_EQ(VisibleNames(inventory), (Names{"Bonex1", "Knifex1"}));
    scene.World().SetTimeScale(1);
    // 1 s before the pause and 1 s after it make exactly 2 s, still not enough. The next frame
    // brings 2.25 s.
    scene.Frames(4, kQuarter);
    EXPECT_EQ(VisibleNames(inventory), (Names{"Bonex1", "Knifex1"}));
    scene.Frame(kQuarter);
    EXPECT_EQ(VisibleNames(inventory), (Names{"SharpBonex1"}));
}

TEST(InventoryCrafting, RemovalsNeitherStartNorRestartTheWait) {
    InventoryScene scene;
    Inventory& inventory = scene.Inventory();
    inventory.AddItem("Bone");
    inventory.AddItem("Bone");
    inventory.AddItem("Knife");
    scene.Frames(7, kQuarter);
    // Removed 1.75 s into the wait. The two frames after it reach 2.25 s and craft; a restarted
    // wait would stand at only 0.5 s.
    inventory.RemoveItem("Bone");
    scene.Frames(2, kQuarter);
    EXPECT_EQ(VisibleNames(inventory), (Names{"SharpBonex1"}));
}

TEST(InventoryLinks, TheHeroTheCursorAndTheDragFlagsReachTheInventory) {
    InventoryScene scene;
    Inventory& inventory = scene.Inventory();
    WalkingLinks& links = WalkingLinks::Of(scene.World());
    // The hero's usage frame takes the object into the inventory under its name.
    vg::SceneObject& key = scene.Object("Key");
    // Calls the usage step directly, so the test does not have to play the hero's animation first.
    scene.Object("Hand").GetComponent<ChlopekUseItemWithAnimation>()->AnimatedUsage();
    EXPECT_EQ(inventory.GetItemsQuantity("Key"), 1);
    EXPECT_FALSE(key.ActiveSelf());

    const auto* selection = scene.World().FindObjectOfType<InventorySelection>();
    // The cursor's side finds the inventory through the InventorySelection interface; it must be
    // the same object, not a second holder of the selection.
    ASSERT_EQ(selection, &inventory);
    scene.Frame();
    scene.Icon("Key")->SetSelect(true);
    EXPECT_TRUE(selection->ItemSelected());

    EXPECT_FALSE(WalkingLinks::Ask(links.InventoryDragPending));
    EXPECT_FALSE(WalkingLinks::Ask(links.InventoryWasDragged));
    // The flags are set by hand, with no drag, to show that the links read their current value on
    // each question.
    InventoryDragAndDrop::IsPending = true;
    InventoryDragAndDrop::WasDragged = true;
    EXPECT_TRUE(WalkingLinks::Ask(links.InventoryDragPending));
    EXPECT_TRUE(WalkingLinks::Ask(links.InventoryWasDragged));
    // Static flags outlive this scene, so they are put back for the tests that run afterwards.
    InventoryDragAndDrop::IsPending = false;
    InventoryDragAndDrop::WasDragged = false;
}

TEST(InventoryLinks, GetForgetsAnInventoryThatIsGone) {
    InventoryScene scene;
    Inventory* inventory = Inventory::Get();
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(Inventory::Get(), inventory);
    scene.World().Destroy(*inventory);
    // The destroyed inventory is given a frame to go. Get must then answer null instead of the
    // pointer it returned before.
    scene.Frame();
    EXPECT_EQ(Inventory::Get(), nullptr);
    // A pickup with no inventory in the scene does nothing.
    WalkingLinks::Of(scene.World()).AddInventoryItem("Key");
}

}  // namespace
}  // namespace veldgrim::test
