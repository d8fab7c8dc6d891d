// The coin stack of the coin puzzle's scene, with a stand-in puzzle that opens and closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "game/inventory/inventory_coin_hack.hpp"
#include "tests/game/inventory/inventory_scene.hpp"

namespace veldgrim::test {

// Stands in for the coin puzzle: Open and Close fire the two events that the coin stack listens
// to, and the tests then read what the inventory holds. While the puzzle is open the coins lie in
// the inventory one by one; closing it turns those that are left into a single MultipleCoins item.
// Nothing happens until Collect has given the stack its coins.
class InventoryTestCoinPuzzle : public vg::Component, public CoinPuzzleEvents {
  public:
    vg::Event<>& OnShow() override { return show_; }
    vg::Event<>& OnHide() override { return hide_; }
    void Open() { show_.Invoke(); }
    void Close() { hide_.Invoke(); }
    // Both events are summed, so a stack listening once to each gives 2.
    size_t Listeners() const { return show_.Size() + hide_.Size(); }

  private:
    vg::Event<> show_;
    vg::Event<> hide_;
};

namespace {

using Names = std::vector<std::string>;

Names Held(const Inventory& inventory) {
    Names names;
    // A count of one is left out and a higher one appended: a coin added twice reads "Coin1x2",
    // which no expected list contains.
    for (const ItemInstance& item : inventory.Items)
        names.push_back(item.Def.Name + (item.Count == 1 ? "" : "x" + std::to_string(item.Count)));
    return names;
}

// The scene is declared first, as the three references after it point into it.
class InventoryCoinStack : public ::testing::Test {
  protected:
    InventoryScene scene{"coins.json"};
    Inventory& inventory = scene.Inventory();
    InventoryTestCoinPuzzle& puzzle =
        *scene.Object("CoinPuzzle").GetComponent<InventoryTestCoinPuzzle>();
    InventoryCoinHack& stack = *scene.Object("CoinStack").GetComponent<InventoryCoinHack>();
    const Names coins{"Coin1", "Coin2", "Coin3", "Coin4", "Coin5"};
};

TEST_F(InventoryCoinStack, FiveCoinsShowAsOneStackThatSpreadsWhileThePuzzleIsOpen) {
    inventory.AddItem("Key");
    stack.Collect(coins).ShowOne();
    EXPECT_EQ(Held(inventory), (Names{"Key", "MultipleCoins"}));

    puzzle.Open();
    EXPECT_EQ(Held(inventory), (Names{"Key", "Coin1", "Coin2", "Coin3", "Coin4", "Coin5"}));

    // Two coins go into the puzzle's slots; closing it stacks the other three.
    inventory.RemoveItem("Coin1");
    inventory.RemoveItem("Coin4");
    puzzle.Close();
    EXPECT_EQ(Held(inventory), (Names{"Key", "MultipleCoins"}));
    // CurrentItems may hold no value, so that is asserted before it is dereferenced.
    ASSERT_TRUE(stack.CurrentItems());
    EXPECT_EQ(*stack.CurrentItems(), (Names{"Coin2", "Coin3", "Coin5"}));

    puzzle.Open();
    EXPECT_EQ(Held(inventory), (Names{"Key", "Coin2", "Coin3", "Coin5"}));
}

TEST_F(InventoryCoinStack, OpeningTwiceDoesNotDoubleTheCoins) {
    stack.Collect(coins).ShowOne();
    puzzle.Open();
    puzzle.Open();
    EXPECT_EQ(Held(inventory), coins);
    puzzle.Close();
    EXPECT_EQ(Held(inventory), (Names{"MultipleCoins"}));
    EXPECT_EQ(*stack.CurrentItems(), coins);
}

TEST_F(InventoryCoinStack, NoStackIsLeftOnceEveryCoinIsPlaced) {
    stack.Collect(coins).ShowOne();
    puzzle.Open();
    for (const std::string& coin : coins)
        inventory.RemoveItem(coin);
    puzzle.Close();
    EXPECT_TRUE(Held(inventory).empty());
    // Every coin placed leaves a list that is there but empty, unlike the state before any pickup,
    // where CurrentItems has no value at all.
    EXPECT_TRUE(stack.CurrentItems()->empty());
}

TEST_F(InventoryCoinStack, BeforeAnyPickupThePuzzleChangesNothing) {
    inventory.AddItem("Coin1");
    puzzle.Open();
    puzzle.Close();
    EXPECT_EQ(Held(inventory), (Names{"Coin1"}));
    EXPECT_FALSE(stack.CurrentItems());
}

TEST_F(InventoryCoinStack, LeavesThePuzzleWhenDestroyed) {
    EXPECT_EQ(puzzle.Listeners(), 2u);
    scene.World().Destroy(stack.Object());
    // The destruction is given a frame to take effect before the listeners are counted. The events
    // fired afterwards must find nobody to call.
    scene.Frame();
    EXPECT_EQ(puzzle.Listeners(), 0u);
    puzzle.Open();
    puzzle.Close();
}

}  // namespace
}  // namespace veldgrim::test

using veldgrim::test::InventoryTestCoinPuzzle;
// The using line above lets the macro name the class without its namespace.
VG_COMPONENT(InventoryTestCoinPuzzle, vg::Component) {}
