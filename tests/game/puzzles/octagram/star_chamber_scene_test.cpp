// The star chamber played by taps: the three sign stones taken, the wall star opened, a sign set
// into a wrong hole and taken back, the board closed and opened again, and the right signs set,
// after which the raven takes the board away and the next scene loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/puzzles/octagram/octagram_controller.hpp"
#include "game/puzzles/octagram/octagram_hole.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

const std::vector<std::string> kSceneList = {"scenes/placeholder.json", "scenes/octagram.json",
                                             "scenes/placeholder.json"};

class StarChamberTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load(test::GameScene("octagram.json"), kSceneList, 1);
        run.Frames(2);
    }
    Inventory& Items() { return *Inventory::Get(); }
    // Inactive objects are found by name too.
    bool Shown(const std::string& name) { return run.Object(name).ActiveInHierarchy(); }
    bool BoardOpen() { return Shown("Octagram Board"); }
    OctagramHole& Hole(int i) { return run.Get<OctagramHole>("Hole " + std::to_string(i)); }
    void Select(const std::string& item) {
        for (ItemInstance& held : Items().Items)
            if (held.Def.Name == item) held.InvInput->SelectItem();
        run.Frames(1);
    }
    void TapHole(int i) {
        run.TapWorld(glm::vec2(Hole(i).Object().GetTransform().Position()));
        run.Seconds(0.6f);  // the hero takes one tap each half second
    }
    void OpenBoard() {
        run.TapWorld({0.0f, 3.4f});
        ASSERT_TRUE(run.StepUntil([&] { return BoardOpen(); }, 60 * 10));
        run.Seconds(0.6f);
    }

    test::PuzzleWorld run;
};

TEST_F(StarChamberTest, SignsSetByTapsSolveTheBoardAndLeadOn) {
    for (auto [item, x] : {std::pair{"Sign0", -5.0f}, {"Sign1", -2.0f}, {"Sign2", 5.0f}}) {
        run.TapWorld({x, 0.1f});
        ASSERT_TRUE(run.StepUntil([&, item = item] { return Items().InInventory(item); }, 60 * 10))
            << item;
        run.Seconds(1.0f);
    }
    OpenBoard();

    Select("Sign1");  // the moon into the sun's hole: it fits, but the board is not done
    TapHole(0);
    ASSERT_TRUE(Hole(0).Pinned);
    TapHole(0);
    EXPECT_FALSE(Hole(0).Pinned);
    EXPECT_TRUE(Items().InInventory("Sign1"));

    run.TapWorld({2.42f, 2.0f});  // the red cross closes the board
    ASSERT_TRUE(run.StepUntil([&] { return !BoardOpen(); }, 30));
    run.Seconds(0.5f);
    OpenBoard();

    for (auto [item, hole] : {std::pair{"Sign0", 0}, {"Sign1", 3}, {"Sign2", 5}}) {
        Select(item);
        TapHole(hole);
        EXPECT_TRUE(Hole(hole).Pinned) << item;
    }
    EXPECT_TRUE(run.Get<OctagramController>("Octagram Board").Ready());
    ASSERT_TRUE(run.StepUntil([&] { return Shown("Bird"); }, 10));
    run.Frames(2);
    EXPECT_FALSE(Shown("StartOctagram")) << "the raven takes the wall star away";
    EXPECT_FALSE(BoardOpen()) << "the solved board closes";
    EXPECT_TRUE(
        run.StepUntil([&] { return run.World().Scenes().ActiveSceneIndex() == 2; }, 60 * 20));
}

}  // namespace
}  // namespace veldgrim
