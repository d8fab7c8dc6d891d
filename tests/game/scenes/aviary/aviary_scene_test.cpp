// The cliff of birds played on the shipped scene: fish from the basket fed to the great bird's
// heads, the blue one resting the bird's body on it, the red last head letting the path go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/flow/finish_script.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/scenes/characters/bird_feeding.hpp"
#include "game/walking/graph/edge.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

using test::PuzzleWorld;

const std::vector<std::string> kSceneList = {"scenes/placeholder.json", "scenes/aviary.json",
                                             "scenes/placeholder.json"};
constexpr const char* kFish = "Fishmeat";
const glm::vec2 kFishLeft{-6.55f, -1.65f}, kFishRight{-5.85f, -1.65f};
const glm::vec2 kBlueHead{-0.5f, 1.9f}, kRedHead{1.6f, 1.9f}, kBirdBody{0.5f, -1.5f};
// On the blue neck, below the head's own area and above the body's.
const glm::vec2 kBlueNeck{-0.35f, 0.4f};
const glm::vec2 kPerch{3.6f, -1.9f};
const glm::vec2 kWayOn{7.8f, -1.0f};

class AviaryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load(test::GameScene("aviary.json"), kSceneList, 1);
        run.Frames(2);
    }

    Inventory& Items() { return run.Get<Inventory>("UI"); }
    int Fish() { return Items().GetItemsQuantity(kFish); }
    bool PathOpen() { return run.Get<Edge>("Edge5").IsActive; }
    bool WaitFor(const std::function<bool()>& done, float seconds) {
        return run.StepUntil(done, static_cast<int>(seconds * 60));
    }
    void SelectFish() {
        for (ItemInstance& item : Items().Items)
            if (item.Def.Name == kFish) {
                item.InvInput->SetSelect(true);
                break;
            }
        run.Frames(2);
    }
    void TakeBothFish() {
        run.TapWorld(kFishLeft);
        ASSERT_TRUE(WaitFor([&] { return Fish() == 1; }, 10));
        WaitFor([] { return false; }, 1.5f);  // the hero straightens up
        run.TapWorld(kFishRight);
        ASSERT_TRUE(WaitFor([&] { return Fish() == 2; }, 10));
        WaitFor([] { return false; }, 1.5f);
    }
    void Feed(glm::vec2 at, int fishLeft) {
        SelectFish();
        run.TapWorld(at);
        ASSERT_TRUE(WaitFor([&] { return Fish() == fishLeft; }, 10));
        WaitFor([] { return false; }, 1.5f);
    }

    PuzzleWorld run;
};

TEST_F(AviaryTest, WithoutFishNoHeadTakesTheHeroAndThePathStaysShut) {
    for (glm::vec2 at : {kBlueHead, kRedHead, kBirdBody}) {
        run.TapWorld(at);
        WaitFor([] { return false; }, 3);
    }
    EXPECT_FALSE(PathOpen());
    EXPECT_FALSE(run.Get<FinishScript>("Way On").Finished);
    TakeBothFish();
    EXPECT_EQ(Fish(), 2) << "the fish stays unused until it is held out";
}

// Tickled at its tail the bird rears, its spit flies down by the basket and the rat runs off.
TEST_F(AviaryTest, TheTickledBirdSpitsAndTheRatRunsOff) {
    const float ratX = run.Object("Rat").GetTransform().Position().x;
    run.TapWorld(kPerch);
    ASSERT_TRUE(
        WaitFor([&] { return run.Get<vg::Animator>("Rat").GetCurrentState().IsName("Run"); }, 10));
    EXPECT_TRUE(run.Get<vg::Animator>("Spit").GetCurrentState().IsName("Splat"));
    WaitFor([] { return false; }, 2);
    EXPECT_LT(run.Object("Rat").GetTransform().Position().x, ratX - 5) << "off the path";
    EXPECT_FALSE(PathOpen()) << "the bird still sits on the path";
}

TEST_F(AviaryTest, TheBlueHeadFedAimsTheBodyAtItButLeavesThePathShut) {
    TakeBothFish();
    Feed(kBlueHead, 1);
    EXPECT_FALSE(PathOpen()) << "the blue head is not the last";
    EXPECT_EQ(run.Get<ClickBirdScript>("Bird").CurrentHead.Get(), &run.Get<BirdFeed>("Blue Head"));
    // Both heads close their beaks and rest, with a gulp.
    for (const char* head : {"Blue Head", "Red Head"}) {
        EXPECT_EQ(run.Get<vg::Animator>(head).GetInteger("AnimNumber"), BirdFeedHead::kRestPose);
        EXPECT_TRUE(run.Get<vg::Animator>(head).GetCurrentState().IsName("Fed")) << head;
    }
    EXPECT_EQ(run.Get<vg::SpriteRenderer>("Blue Head/Face").Sprite->Name(), "aviary/BlueHeadFed");
    // A tap on the body now feeds the head it was told about.
    Feed(kBirdBody, 0);
    EXPECT_FALSE(PathOpen());
}

// The neck's area answers for its head: a fish dragged over it makes the head the drop's target,
// and a tap on it feeds the head.
TEST_F(AviaryTest, TheNeckOfAHeadTakesTheFishForThatHead) {
    TakeBothFish();
    glm::vec2 icon{};
    for (const ItemInstance& held : Items().Items)
        if (held.Def.Name == kFish && held.GUIObject) {
            const vg::ScreenRectF b =
                held.GUIObject->GetComponent<vg::RectTransform>()->ScreenBounds();
            icon = {b.x + b.width / 2, b.y + b.height / 2};
        }
    run.Press(icon);
    for (int step = 1; step <= 20; ++step)
        run.Move(icon + (run.ScreenOf(kBlueNeck) - icon) * (static_cast<float>(step) / 20));
    run.Frames(2);
    EXPECT_EQ(ClickableItem::CurrentClickable.Get(), &run.Object("Blue Head"));
    run.Release(run.ScreenOf(kBlueNeck));
    ASSERT_TRUE(WaitFor([&] { return Fish() == 1; }, 10)) << "the dropped fish fed the head";
    WaitFor([] { return false; }, 1.5f);
    EXPECT_EQ(run.Get<ClickBirdScript>("Bird").CurrentHead.Get(), &run.Get<BirdFeed>("Blue Head"));
    Feed(kBlueNeck, 0);
}

TEST_F(AviaryTest, FedInOrderTheBirdLetsThePathGoAndTheHeroWalksOn) {
    TakeBothFish();
    Feed(kBlueHead, 1);
    Feed(kRedHead, 0);
    EXPECT_TRUE(PathOpen());
    EXPECT_FALSE(run.Get<vg::Collider2D>("Bird").Enabled()) << "the bird takes no more taps";
    run.TapWorld(kWayOn);
    EXPECT_TRUE(WaitFor([&] { return run.Get<FinishScript>("Way On").Finished; }, 20));
}

}  // namespace
}  // namespace veldgrim
