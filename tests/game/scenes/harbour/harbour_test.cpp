// The harbour played on the shipped scene: the coins and the sword hilt taken, the hilt frees the
// lady and only then does the fare crate take taps, both coins paid send her aboard and finish the
// scene; the creatures about the quay start on their own.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/flow/finish_script.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/scenes/harbour/harbour_fare_crate.hpp"
#include "game/scenes/harbour/harbour_shackle.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"
#include "tests/game/scenes/scene_hands.hpp"

namespace veldgrim {
namespace {

using test::PuzzleWorld;

// The harbour is loaded as index 1, which leaves a scene after it in the list for the finish to
// lead to.
const std::vector<std::string> kSceneList = {"scenes/placeholder.json", "scenes/harbour.json",
                                             "scenes/placeholder.json"};
// World points on the shipped scene, so moving one of these objects in harbour.json means moving
// its point here.
const glm::vec2 kCoins{1.3f, 0.5f};
const glm::vec2 kCaptain{-6.4f, -1.0f};
const glm::vec2 kShackle{-1.05f, -1.05f};
const glm::vec2 kCrate{-4.2f, -1.8f};

// The tests play by tapping world points, and the hands do the taking, selecting and waiting.
// Progress is read from the components' own state, such as Opened and Paid, rather than from fixed
// times alone.
class HarbourTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load(test::GameScene("harbour.json"), kSceneList, 1);
        run.Frames(2);
    }
    Inventory& Items() { return hands.Items(); }
    bool WaitFor(const std::function<bool()>& done, float seconds) {
        return hands.WaitFor(done, seconds);
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so later failures in
    // the same test may merely follow from this one.
    void Take(glm::vec2 at, const std::string& item) {
        ASSERT_TRUE(hands.Take(at, item)) << "took " << item;
    }
    void Select(const std::string& item) { hands.Select(item); }
    // Works once per loaded scene, because the shackle uses up the hilt taken from the captain.
    // The wait after the opening lets the tentacle, the shards and the water reach the states that
    // callers check.
    void FreeTheLady() {
        Take(kCaptain, "SwordHandle");
        Select("SwordHandle");
        run.TapWorld(kShackle);
        ASSERT_TRUE(WaitFor([&] { return Shackle().Opened(); }, 10));
        run.Seconds(1.5f);
    }
    HarbourShackle& Shackle() { return run.Get<HarbourShackle>("Shackle"); }
    HarbourFareCrate& Crate() { return run.Get<HarbourFareCrate>("Fare Crate"); }
    PuzzleWorld run;
    // Must stay below the world it is built from: members are initialised in the order they are
    // declared.
    test::SceneHands hands{run};
};

TEST_F(HarbourTest, TheCoinsAndTheHiltComeFromThePostAndTheCaptain) {
    // The wait is for this coin alone, so finding the other one straight afterwards shows that a
    // single tap gave both.
    Take(kCoins, "CoinFennick");
    EXPECT_TRUE(Items().InInventory("CoinChild")) << "both coins at once";
    EXPECT_EQ(run.Find("Coins/Coin Fennick"), nullptr) << "the coins left the post";
    Take(kCaptain, "SwordHandle");
    EXPECT_EQ(run.Find("Captain/SwordHandle"), nullptr) << "the hilt left his hand";
}

// The crate refuses in two ways: while the lady is chained its collider is off, and once she is
// free it takes the tap but stays unpaid without the coins.
TEST_F(HarbourTest, TheCrateWaitsForTheFreedLadyAndBothCoins) {
    EXPECT_FALSE(run.Get<vg::Collider2D>("Fare Crate").Enabled()) << "shut while she is chained";
    run.TapWorld(kShackle);
    run.Seconds(3);
    EXPECT_FALSE(Shackle().Opened()) << "bare hands do not open the shackle";

    FreeTheLady();
    EXPECT_FALSE(Items().InInventory("SwordHandle")) << "the hilt stays in the shackle";
    ASSERT_TRUE(run.Get<vg::Collider2D>("Fare Crate").Enabled()) << "freed, she can pay";
    run.TapWorld(kCrate);
    run.Seconds(4);
    EXPECT_FALSE(Crate().Paid()) << "no coins yet";

    Take(kCoins, "CoinFennick");
    run.Seconds(0.6f);
    run.TapWorld(kCrate);
    ASSERT_TRUE(WaitFor([&] { return Crate().Paid(); }, 10));
    EXPECT_FALSE(Items().InInventory("CoinFennick"));
    EXPECT_FALSE(Items().InInventory("CoinChild"));
    EXPECT_TRUE(WaitFor([&] { return run.Get<FinishScript>("Gangway").Finished; }, 6))
        << "aboard, the scene ends";
}

TEST_F(HarbourTest, TheFreedLadysTentacleSmashesThePlankAndSinks) {
    auto state = [&](const char* name) {
        return run.Get<vg::Animator>(name).GetCurrentState().name;
    };
    // The pointer is used again after the lady is freed, so the sounds must be switched off, not
    // destroyed.
    vg::SceneObject* sounds = run.World().Find("TentacleSounds");
    ASSERT_NE(sounds, nullptr);
    // The refused tap comes first to show that the tentacle answers to the opened shackle and not
    // to the tap.
    run.TapWorld(kShackle);
    run.Seconds(3);
    EXPECT_EQ(state("Tentacles"), "Curl") << "a refused shackle leaves it lurking";
    EXPECT_EQ(state("Shards"), "Whole");
    EXPECT_TRUE(sounds->ActiveSelf());

    FreeTheLady();
    EXPECT_EQ(state("Tentacles"), "Sink");
    EXPECT_EQ(state("Shards"), "Broken");
    EXPECT_EQ(state("Water"), "Flood");
    EXPECT_FALSE(sounds->ActiveSelf()) << "its curling sounds stop";
}

// Nothing is tapped until the broom at the end, so time alone drives these states. The stairs are
// checked 7 s after the start, the others after 3 s.
TEST_F(HarbourTest, TheQuaysCreaturesStartOnTheirOwn) {
    run.Seconds(3);
    EXPECT_TRUE(run.Get<vg::Collider2D>("Witch Contraption/Broom").Enabled())
        << "the contraption rose";
    EXPECT_EQ(run.Get<vg::Animator>("Witch Contraption/Rat Spot/Rat").GetCurrentState().name,
              "Attack");
    EXPECT_EQ(run.Get<vg::Animator>("Fox Spot/Fennick").GetCurrentState().name, "Sit");
    run.Seconds(4);
    EXPECT_EQ(run.Get<vg::Animator>("Stairs").GetCurrentState().name, "Lit");
    Take({4.6f, 1.0f}, "Broom");
}

}  // namespace
}  // namespace veldgrim
