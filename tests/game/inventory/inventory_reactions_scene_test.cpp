// The bar's use reactions: the first scene's starting item and the item shown in a machine.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/inventory/inventory_scene.hpp"
#include "tests/game/inventory/inventory_test_components.hpp"

namespace veldgrim::test {
namespace {

// The constructor has already run one frame, so the quantity is read at once. Another frame passes
// before the bar is read, and comparing the whole list also rules out a second icon.
TEST(InventoryStartingItem, TheSceneStartsWithTheSeeds) {
    InventoryScene scene("start.json");
    EXPECT_EQ(scene.Inventory().GetItemsQuantity("Seeds"), 1);
    scene.Frame();
    EXPECT_EQ(scene.IconPictures(), std::vector<std::string>{"items/icon_Seeds"});
}

// The first row is the shown case; each other row changes one condition from it: the item gone,
// position 2 instead of 0, or the machine moving.
struct MachineCase {
    const char* name;
    int position;
    bool moving;
    bool itemInScene;
    bool shown;
};

// GoogleTest finds this by argument lookup and prints the case's name in failure messages instead
// of its raw bytes.
void PrintTo(const MachineCase& c, std::ostream* os) { *os << c.name; }

class InventoryShowingItemCases : public ::testing::TestWithParam<MachineCase> {};

TEST_P(InventoryShowingItemCases, ShownOnlyWhileTheItemIsThereAndTheMachineRests) {
    const MachineCase& c = GetParam();
    InventoryScene scene("showing_item.json");
    vg::SceneObject& machine = scene.Object("Machine");
    machine.GetComponent<InventoryTestMachine>()->Num = c.position;
    // A destination of -1 stands for a mover with nowhere to go, so the machine rests; node 0 is a
    // real destination.
    machine.GetComponent<PathMover>()->DestNodeIndex = c.moving ? 0 : -1;
    scene.Object("Gear").SetActive(c.itemInScene);
    // The constructor's own frame ran before these changes, so the reaction needs another one to
    // see them.
    scene.Frame();
    EXPECT_EQ(scene.Object("GearInMachine").GetComponent<vg::SpriteRenderer>()->Enabled(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Inventory, InventoryShowingItemCases,
                         ::testing::Values(MachineCase{"AtRestWithTheItem", 0, false, true, true},
                                           MachineCase{"AtRestWithoutTheItem", 0, false, false,
                                                       false},
                                           MachineCase{"TurnedAway", 2, false, true, false},
                                           MachineCase{"Moving", 0, true, true, false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace veldgrim::test
