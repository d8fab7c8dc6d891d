// The crypt on the shipped scene: each creature refuses the hero until he brings what it wants,
// and then changes the scene, the walking graph and the inventory as the story goes on.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/characters/rat_script.hpp"
#include "game/scenes/characters/story_caption.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/scenes/crypt/crypt_steps.hpp"
#include "tests/playthrough/chapter_checks.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim {
namespace {

using namespace test;

class CryptSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Launch();
        run.Seconds(1);
        ASSERT_EQ(LoadNow(run, kCrypt), "");
    }
    std::string Caption() { return run.Get<StoryCaption>("UI/Story Caption/Label").Term; }
    bool InState(const std::string& object, const std::string& state) {
        return run.Get<vg::Animator>(object).GetCurrentState().IsName(state);
    }
    bool DogWayOpen() { return run.Get<Edge>("edge.Past The Dog").IsActive; }

    ScratchDir dir{"crypt-scene"};
    ChapterRun run{dir / "save"};
};

// Tapped without what they want, the creatures stay as they are and the way stays shut.
TEST_F(CryptSceneTest, EachCreatureRefusesTheEmptyHandedHero) {
    EXPECT_EQ(Caption(), "crypt.broom");
    for (const glm::vec2 at : {crypt_at::kRat, crypt_at::kCat, crypt_at::kDog, crypt_at::kDrowned,
                               crypt_at::kTrapdoor}) {
        run.TapWorld(at);
        run.Seconds(3);
    }
    EXPECT_TRUE(run.Get<RatScript>("Rat").GuardsGold);
    EXPECT_FALSE(run.Get<PlayerHasRat>("Cat").RatCaught);
    EXPECT_TRUE(InState("Cat", "Sit"));
    EXPECT_TRUE(InState("Hungry Dog", "Growl"));
    EXPECT_TRUE(InState("Drowned Man", "Hang"));
    EXPECT_FALSE(DogWayOpen());
    EXPECT_EQ(run.Find("Bird/Way On"), nullptr);
    EXPECT_TRUE(Items(run).Items.empty());
}

TEST_F(CryptSceneTest, TheRatTheCatAndTheDogOpenTheWayAndUseUpTheirItems) {
    ASSERT_TRUE(SpearTheRat(run));
    EXPECT_FALSE(Items(run).InInventory("Broom")) << "the broom stays in the rat";
    EXPECT_FALSE(run.Get<RatScript>("Rat").GuardsGold);
    EXPECT_TRUE(InState("Cat", "Alert")) << "the cat has seen the rat";
    EXPECT_EQ(Caption(), "crypt.cat");

    ASSERT_TRUE(ShowTheCat(run));
    EXPECT_FALSE(run.Get<PlayerHasRat>("Cat").RatCaught) << "the cat has it now";
    EXPECT_FALSE(run.Hero()->GetComponent<PathMover>()->DisableInput)
        << "the hero moves again once the cat has acted";
    EXPECT_FALSE(DogWayOpen()) << "meat in hand is not yet meat eaten";
    EXPECT_EQ(Caption(), "crypt.dog");

    ASSERT_TRUE(FeedTheDog(run));
    EXPECT_FALSE(Items(run).InInventory("Meat"));
    EXPECT_NE(run.Find("Bowl/Bowl Meat"), nullptr) << "the meat shows in the bowl";
    EXPECT_EQ(Caption(), "crypt.masked");
}

// The monster rises for each man cut down and eats what he lost; only the second time does it
// scare the raven off the trapdoor and go. The order the men are cut in does not matter.
TEST_F(CryptSceneTest, BothDrownedMenInEitherOrderBringTheMonsterAndFreeTheTrapdoor) {
    ASSERT_TRUE(SpearTheRat(run) && ShowTheCat(run) && FeedTheDog(run));
    run.TapWorld(crypt_at::kSword);
    run.Seconds(3);
    EXPECT_FALSE(Items(run).InInventory("Sword")) << "the masked man keeps it while masked";
    ASSERT_TRUE(UnmaskAndArm(run));
    EXPECT_EQ(Caption(), "crypt.drowned");

    ASSERT_TRUE(CutDown(run, crypt_at::kOtherDrowned));
    ASSERT_TRUE(run.FramesUntil([&] { return run.Find("DeadmanHead") == nullptr; }, 60 * 4))
        << "the monster eats the head";
    run.Seconds(1.5f);
    ASSERT_NE(run.Find("Monster"), nullptr);
    EXPECT_TRUE(InState("Bird", "Perch")) << "one man is not enough to scare the raven";
    EXPECT_EQ(run.Find("Bird/Way On"), nullptr);

    ASSERT_TRUE(CutDown(run, crypt_at::kDrowned));
    ASSERT_TRUE(run.FramesUntil([&] { return run.Find("Monster") == nullptr; }, 60 * 5));
    EXPECT_EQ(run.Find("DeadManArm"), nullptr);
    ASSERT_TRUE(run.FramesUntil([&] { return run.Find("Bird/Way On") != nullptr; }, 60 * 3));
    EXPECT_EQ(run.Find("Bird/Trapdoor Shut"), nullptr);
    run.Frames(2);
    EXPECT_EQ(Caption(), "crypt.out");
    EXPECT_TRUE(Items(run).InInventory("Sword")) << "the sword is not used up";

    run.TapWorld(crypt_at::kTrapdoor);
    EXPECT_TRUE(run.WaitForSceneAfter(kCrypt, 30));
}

}  // namespace
}  // namespace veldgrim
