// The chasm bridge on the game's own scene: weights taken from and put on the stack and the
// chains with the hero's animations, the carried weight's size in his hand, the ladder refused
// while he carries one, the chains' capacity, height and swing, and the drawbridge rising and
// tipping with their loads until they balance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/puzzles/drawbridge/draw_bridge.hpp"
#include "game/puzzles/weights/chain.hpp"
#include "game/puzzles/weights/weight_stack.hpp"
#include "game/scenes/bridge/most_scene_logic.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

using test::PuzzleWorld;

// The tests play the shipped bridge scene by using the stack and the chains directly, then letting
// time run so that the hero's animation hands the weight over. MostSceneLogic holds the carried
// state: a static flag that changes as soon as a weight is taken from the stack, and a held object
// that appears later in the animation. Chains tell of their changes through a static event, and
// the drawbridge works out its height, tilt and opening from three of them. Some tests set the
// flag or the counts by hand to reach loads that play would take long to build.
const std::vector<std::string> kSceneList = {"scenes/placeholder.json", "scenes/bridge.json",
                                             "scenes/placeholder.json"};

// Multiplies the local scales from the object up to its root. Signs survive in the product, so an
// item mirrored by a parent comes out negative and fails a check against 1.
glm::vec3 WorldScale(vg::SceneObject& o) {
    glm::vec3 s(1.0f);
    for (vg::SceneObject* p = &o; p; p = p->GetTransform().Parent())
        s *= p->GetTransform().LocalScale();
    return s;
}

// The widest the chain swings from its rest angle over a whole swing back and forth.
float Widest(PuzzleWorld& run, Chain& chain) {
    float most = 0;
    // Two durations cover the swing there and back; the extra half second is a margin so that the
    // widest point is not missed.
    const int frames = static_cast<int>((2 * chain._RandomDuration + 0.5f) * 60);
    for (int i = 0; i < frames; ++i) {
        run.Frame();
        const float z = chain.GetTransform().LocalEulerAngles().z;
        most = std::max(most, std::abs(z - chain._StartRotationZ));
    }
    return most;
}

class BridgeSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Index 1 is the bridge's place in the scene list, between the two placeholders.
        run.Load(test::GameScene("bridge.json"), kSceneList, 1);
        run.Frames(2);
    }

    // These getters look their object up at every call, so they find the new scene's objects after
    // a second Load, as the last test needs.
    MostSceneLogic& Logic() { return run.Get<MostSceneLogic>("MostSceneLogic"); }
    WeightStack& Stack() { return run.Get<WeightStack>("Weight Stack"); }
    Chain& BridgeChain() { return run.Get<Chain>("Chains/Right Chain Anchor/Right Chain"); }
    Chain& OldChain() { return run.Get<Chain>("Chains/Left Chain Anchor/Left Chain"); }
    Edge& EdgeNamed(const std::string& name) { return run.Get<Edge>("edge." + name); }
    vg::SceneObject& Hero() { return PlayerCharacter::Find(run.World())->Object(); }
    vg::Animator& HeroAnimator() { return *PlayerCharacter::Find(run.World())->Animator(); }
    // Counts the pictures that are drawn, not the stack's own number. The two differ on purpose
    // while the hero's hand is still on its way.
    int StackShown() {
        int n = 0;
        for (const auto& picture : Stack().stackElements)
            n += picture->Enabled() ? 1 : 0;
        return n;
    }
    // A use of the object followed by the hero's whole animation.
    void UseAndSettle(UsableItem& item) {
        item.Use();
        // 1.2 s is twice the 0.6 s a chain waits before it takes a weight, so the count has
        // changed by the time this returns.
        run.Seconds(1.2f);
    }

    PuzzleWorld run;
};

TEST_F(BridgeSceneTest, TakingAWeightAttachesItToTheHandAtItsSizeAndPuttingItBackDestroysIt) {
    ASSERT_EQ(Stack().CurrentWeightsAmount(), 2);
    EXPECT_EQ(StackShown(), 2);
    EXPECT_FALSE(MostSceneLogic::IsPlayerCarriesWeight);
    // Facing left and scaled, as the hero may be when he arrives.
    vg::SceneObject& hero = Hero();
    // With these scales, an item simply hung under the body would measure -0.8 by 0.8 in the
    // world. The check below wants 1 by 1, so the pickup has to cancel both the shrinking and the
    // mirroring.
    hero.GetTransform().SetLocalScale({0.8f, 0.8f, 1});
    vg::SceneObject& body = *hero.GetTransform().Find("Body");
    body.GetTransform().SetLocalScale({-1, 1, 1});

    Stack().Use();
    run.Frames(1);
    // The flag and the stack's count change with the use itself, before the held object exists.
    // Code that reads the flag must not assume there is already an item in the hand.
    EXPECT_TRUE(MostSceneLogic::IsPlayerCarriesWeight);
    EXPECT_EQ(Stack().CurrentWeightsAmount(), 1);
    EXPECT_EQ(HeroAnimator().CurrentClipName(), "MD_PickWeight");
    EXPECT_TRUE(run.Get<vg::AudioSource>("ItemGrabSound").IsPlaying());
    EXPECT_EQ(StackShown(), 2) << "the picture stays until the hand reaches it";
    ASSERT_TRUE(run.StepUntil([&] { return Logic().HeldItem.Get() != nullptr; }, 90));
    vg::SceneObject& held = *Logic().HeldItem;
    // This reference is kept to ask later whether the object still exists. The plain reference
    // above must not be used once the weight has been put back.
    const vg::Ref<vg::SceneObject> carried(&held);
    EXPECT_EQ(held.GetTransform().Parent(), Logic().PathMoverObj->HoldItemPivot.Get());
    const glm::vec3 size = WorldScale(held);
    EXPECT_NEAR(size.x, 1, 1e-4f);
    EXPECT_NEAR(size.y, 1, 1e-4f);
    EXPECT_EQ(held.GetComponent<vg::SpriteRenderer>()->SortingOrder,
              MostSceneLogic::kHeldSortingOrder);
    EXPECT_EQ(StackShown(), 1);
    // The ladder's edge follows the carried state on an update, so it needs a frame before it can
    // be read.
    run.Frames(1);
    EXPECT_FALSE(EdgeNamed("Ladder").IsActive) << "no climbing with a weight";

    // Lets the rest of the pickup animation end before the stack is used again.
    run.Seconds(1);
    Stack().Use();
    run.Frames(1);
    EXPECT_FALSE(MostSceneLogic::IsPlayerCarriesWeight);
    EXPECT_EQ(HeroAnimator().CurrentClipName(), "MD_DropWeight");
    // Putting back mirrors taking: the flag drops at once, and the held object goes when the
    // animation reaches that point.
    ASSERT_TRUE(run.StepUntil([&] { return !Logic().HeldItem; }, 90));
    run.Frames(2);
    EXPECT_EQ(Stack().CurrentWeightsAmount(), 2);
    EXPECT_EQ(StackShown(), 2);
    EXPECT_TRUE(EdgeNamed("Ladder").IsActive);
    EXPECT_FALSE(carried) << "the carried copy is gone";

    // The old chain starts with one weight. Moved onto the stack's two, it fills the stack to its
    // limit of three.
    UseAndSettle(OldChain());
    UseAndSettle(Stack());
    ASSERT_EQ(Stack().CurrentWeightsAmount(), 3);
    // The scene has no fourth weight, so the hero is made a carrier by hand. The refusal then
    // comes from the full stack and not from empty hands.
    MostSceneLogic::IsPlayerCarriesWeight = true;
    EXPECT_FALSE(Stack().TryAddElement()) << "the stack refuses a fourth";
    EXPECT_EQ(Stack().CurrentWeightsAmount(), 3);
}

TEST_F(BridgeSceneTest, WeightsMovedInEveryOrderKeepTheirCountsAndFullOrEmptyPlacesRefuse) {
    enum Target { kStack, kBridge, kOld };
    struct Move {
        // One use of a place, with the carried state and the three counts expected after it.
        Target at;
        bool carriesAfter;
        int stack, bridge, old;
    };
    struct Case {
        const char* what;
        std::vector<Move> moves;
    };
    // In every row the three counts, plus one if the hero carries a weight, add up to 3, so no
    // move may lose or duplicate a weight. Keep this sum when adding rows.
    const Case cases[] = {
        {"stack to bridge twice, the old chain's to the bridge",
         {{kStack, true, 1, 0, 1},
          {kBridge, false, 1, 1, 1},
          {kStack, true, 0, 1, 1},
          {kBridge, false, 0, 2, 1},
          {kOld, true, 0, 2, 0},
          {kBridge, false, 0, 3, 0}}},
        {"empty places give nothing",
         {{kBridge, false, 2, 0, 1},
          {kStack, true, 1, 0, 1},
          {kBridge, false, 1, 1, 1},
          {kStack, true, 0, 1, 1},
          {kBridge, false, 0, 2, 1},
          {kStack, false, 0, 2, 1},
          {kOld, true, 0, 2, 0},
          {kBridge, false, 0, 3, 0},
          {kOld, false, 0, 3, 0},
          {kBridge, true, 0, 2, 0},
          {kBridge, false, 0, 3, 0}}},
        {"back and forth, all three on the stack",
         {{kOld, true, 2, 0, 0},
          {kStack, false, 3, 0, 0},
          {kStack, true, 2, 0, 0},
          {kOld, false, 2, 0, 1},
          {kOld, true, 2, 0, 0},
          {kStack, false, 3, 0, 0},
          {kBridge, false, 3, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the scene's own 2, 0 and 1 weights. The fixture's world stays
        // loaded beside it but is not stepped.
        PuzzleWorld fresh;
        fresh.Load(test::GameScene("bridge.json"), kSceneList, 1);
        fresh.Frames(2);
        auto& stack = fresh.Get<WeightStack>("Weight Stack");
        auto& bridge = fresh.Get<Chain>("Chains/Right Chain Anchor/Right Chain");
        auto& old = fresh.Get<Chain>("Chains/Left Chain Anchor/Left Chain");
        int step = 0;
        for (const Move& m : c.moves) {
            SCOPED_TRACE("move " + std::to_string(++step));
            // The stack and the chains are different classes, so the conditional needs casts to
            // their common base to have one type.
            UsableItem& target = m.at == kStack    ? static_cast<UsableItem&>(stack)
                                 : m.at == kBridge ? static_cast<UsableItem&>(bridge)
                                                   : static_cast<UsableItem&>(old);
            target.Use();
            fresh.Seconds(1.2f);
            EXPECT_EQ(MostSceneLogic::IsPlayerCarriesWeight, m.carriesAfter);
            EXPECT_EQ(stack.CurrentWeightsAmount(), m.stack);
            EXPECT_EQ(bridge.weightAmount, m.bridge);
            EXPECT_EQ(old.weightAmount, m.old);
            // Once a move has settled, the flag and the held object must agree again.
            EXPECT_EQ(fresh.Get<MostSceneLogic>("MostSceneLogic").HeldItem.Get() != nullptr,
                      m.carriesAfter);
        }
    }
}

TEST_F(BridgeSceneTest, AChainHangsLowerAndSwingsLessWithEachWeightAndTellsEveryChange) {
    int changes = 0;
    // The event is static and the handler refers to a local counter, so it has to be removed by
    // this id before the test ends.
    const auto id = Chain::OnChainUpdateEv.Add([&] { ++changes; });
    struct Load {
        int weights;
        float height, container;
    };
    const Load loads[] = {{1, 0.7f, -83}, {2, 0.25f, -86}, {3, -0.2f, -90}};
    Chain& chain = BridgeChain();
    EXPECT_NEAR(chain.GetTransform().LocalPosition().y, 1.3f, 1e-4f);
    for (const Load& l : loads) {
        SCOPED_TRACE(l.weights);
        // Makes the hero a carrier again for each round, so one chain can be filled without
        // fetching weights from elsewhere.
        MostSceneLogic::IsPlayerCarriesWeight = true;
        const int before = changes;
        chain.Use();
        // 0.5 s and then 0.7 s after the use bracket the 0.6 s delay, and exactly one event may
        // come in between.
        run.Seconds(0.5f);
        EXPECT_EQ(changes, before) << "the chain takes the weight 0.6 s later";
        run.Seconds(0.2f);
        EXPECT_EQ(changes, before + 1);
        EXPECT_TRUE(run.Get<vg::AudioSource>("HangStone").IsPlaying());
        // Leaves time for the chain to sink and its container to turn before their final values
        // are compared.
        run.Seconds(2.1f);
        EXPECT_EQ(chain.weightAmount, l.weights);
        EXPECT_NEAR(chain.GetTransform().LocalPosition().y, l.height, 1e-3f);
        EXPECT_NEAR(chain.WeightsContainer->GetTransform().LocalEulerAngles().z, l.container, 0.1f);
        // Weights show from index 0 upwards: with two hung, renderers 0 and 1 are on and the next
        // is off.
        for (size_t i = 0; i < chain.WeightRenderers.size(); ++i)
            EXPECT_EQ(chain.WeightRenderers[i]->Enabled(), static_cast<int>(i) < l.weights) << i;
    }
    MostSceneLogic::IsPlayerCarriesWeight = true;
    EXPECT_FALSE(chain.TryAddWeight()) << "a fourth weight is refused";
    Chain::OnChainUpdateEv.Remove(id);

    // The swing about the rest angle, measured once the swing begun before the last weight is
    // over: a quarter as far with three weights as empty.
    run.Seconds(3.1f);
    EXPECT_NEAR(Widest(run, chain), chain._RandomRotation / 4, 0.05f);
    // The first world's chain is full by now, so the empty swing is measured on a second one.
    PuzzleWorld fresh;
    fresh.Load(test::GameScene("bridge.json"), kSceneList, 1);
    fresh.Frames(2);
    auto& empty = fresh.Get<Chain>("Chains/Right Chain Anchor/Right Chain");
    fresh.Seconds(3.1f);
    EXPECT_NEAR(Widest(fresh, empty), empty._RandomRotation, 0.05f);
}

// The bridge worked out by hand from the chains' marks: a stone lifts it one step (three at
// most), and tips it by 3, -4 and 2 on the left, middle and right chain.
struct Expected {
    float y, angle;
    bool open;
};
Expected ByHand(int left, int middle, int right) {
    // Stones beyond the third add no height: a load of 2, 2, 1 counts as 3 steps, not 5.
    const int h = std::min(left + middle + right, 3);
    // The limits are the tilt of three stones on the middle chain, -12, and of three on the left,
    // 9. A load of 3, 0, 3 would give 15 and is held at 9.
    const int r = std::clamp(3 * left - 4 * middle + 2 * right, -12, 9);
    // Balance alone is not enough, since an empty bridge has no tilt either; it must also be at
    // full height. One stone in the middle and two on the right give -4 + 4 = 0 at three steps, so
    // the way opens.
    if (h == 3 && r == 0) return {0, 90, true};
    const float heights[] = {-2.0f, -1.33f, -0.66f, -0.33f};
    // Each mark of tilt is 145 / 21, about 6.9 degrees, around the level 90. One stone on the left
    // gives 3 marks, so about 110.7 degrees at height -1.33. Three stones out of balance stop at
    // -0.33, just short of level.
    return {heights[h], 90 + r * (155.0f - 10.0f) / 21.0f, false};
}

TEST_F(BridgeSceneTest, TheBridgeRisesAndTipsWithTheLoadsAndOpensOnlyWhenBalanced) {
    struct Load {
        int left, middle, right;
    };
    // Three of these loads open the bridge: 0,1,2 then 2,2,1 and later 2,3,3. The ones between
    // check that it closes again, and 3,0,3 and 0,3,0 reach the two tilt limits.
    const Load loads[] = {
        {0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 1}, {0, 1, 2}, {2, 2, 1}, {0, 3, 0},
        {3, 0, 3}, {0, 2, 0}, {1, 1, 0}, {2, 3, 3}, {0, 0, 3}, {0, 2, 3}, {3, 3, 3},
    };
    auto& bridge = run.Get<DrawBridge>("Drawbridge Logic");
    vg::SceneObject& lift = *bridge.BridgeGO;
    vg::SceneObject& tilt = *bridge.BridgeContainerGO;
    // The order is left, middle, right, and must match both the weights array below and the
    // arguments of ByHand.
    Chain* chains[] = {&OldChain(), &run.Get<Chain>("Chains/Middle Chain Anchor/Middle Chain"),
                       &BridgeChain()};
    for (const Load& l : loads) {
        SCOPED_TRACE(std::to_string(l.left) + "," + std::to_string(l.middle) + "," +
                     std::to_string(l.right));
        const int weights[] = {l.left, l.middle, l.right};
        for (int i = 0; i < 3; ++i)
            chains[i]->weightAmount = weights[i];
        // The counts are written without any event, so this one refresh has to make the bridge
        // read all three chains again.
        chains[2]->Refresh(true);
        run.Seconds(1.6f);
        const Expected e = ByHand(l.left, l.middle, l.right);
        EXPECT_NEAR(lift.GetTransform().LocalPosition().y, e.y, 1e-3f);
        EXPECT_NEAR(tilt.GetTransform().LocalEulerAngles().z, e.angle, 0.05f);
        EXPECT_EQ(bridge.CheckWinCondition(), e.open);
        EXPECT_EQ(EdgeNamed("Bridge").IsActive, e.open);
    }
}

TEST_F(BridgeSceneTest, ThreeStonesHungInAnyOrderOpenTheBridgeAtTheLastAndOneTakenOffClosesIt) {
    // From the start (one stone on the left chain, two on the stack) to one on the middle chain
    // and two on the right, the moves in every order.
    enum Move { kLeftToRight, kStackToMiddle, kStackToRight };
    // Listed in ascending enum order, which next_permutation needs to go through all six orders
    // before it returns false.
    std::vector<Move> order = {kLeftToRight, kStackToMiddle, kStackToRight};
    do {
        PuzzleWorld fresh;
        fresh.Load(test::GameScene("bridge.json"), kSceneList, 1);
        fresh.Frames(2);
        auto& stack = fresh.Get<WeightStack>("Weight Stack");
        auto& left = fresh.Get<Chain>("Chains/Left Chain Anchor/Left Chain");
        auto& middle = fresh.Get<Chain>("Chains/Middle Chain Anchor/Middle Chain");
        auto& right = fresh.Get<Chain>("Chains/Right Chain Anchor/Right Chain");
        auto& bridge = fresh.Get<DrawBridge>("Drawbridge Logic");
        auto& way = fresh.Get<Edge>("edge.Bridge");
        auto& chasm = fresh.Get<vg::Collider2D>("Chasm");
        auto settle = [&](UsableItem& item) {
            item.Use();
            fresh.Seconds(1.2f);
        };
        for (size_t i = 0; i < order.size(); ++i) {
            SCOPED_TRACE("order " + std::to_string(order[0]) + std::to_string(order[1]) +
                         std::to_string(order[2]) + ", move " + std::to_string(i));
            // A move is two uses: the first takes the stone from its source, the second hangs it
            // on its target.
            settle(order[i] == kLeftToRight ? static_cast<UsableItem&>(left)
                                            : static_cast<UsableItem&>(stack));
            settle(order[i] == kStackToMiddle ? middle : right);
            // Three hung stones alone must not open the way: with both stack stones moved first,
            // the load is 1,1,1, which tips by 3 - 4 + 2 = 1. It balances only after the last
            // move, whatever the order.
            const bool last = i + 1 == order.size();
            EXPECT_EQ(bridge.CheckWinCondition(), last);
            EXPECT_EQ(way.IsActive, last);
            EXPECT_EQ(chasm.Enabled(), !last);
        }
        EXPECT_TRUE(fresh.Get<vg::AudioSource>("OpenBridgeSound").IsPlaying());
        fresh.Seconds(1.6f);
        EXPECT_NEAR(bridge.BridgeGO->GetTransform().LocalPosition().y, 0, 1e-3f) << "level";
        EXPECT_NEAR(bridge.BridgeContainerGO->GetTransform().LocalEulerAngles().z, 90, 0.05f);

        settle(middle);  // taken off again
        EXPECT_FALSE(way.IsActive) << "the way closes again";
        // The way and the chasm part here: losing the balance shuts the edge again, but the
        // chasm's collider, switched off at the first opening, stays off.
        EXPECT_FALSE(chasm.Enabled()) << "the chasm stays open to taps";
        fresh.Seconds(1.6f);
        // Two stones on the right give two steps, so the bridge drops back to -0.66.
        const Expected e = ByHand(0, 0, 2);
        EXPECT_NEAR(bridge.BridgeGO->GetTransform().LocalPosition().y, e.y, 1e-3f);
        // The hero still carries the stone taken off above, so the same call now hangs it back.
        settle(middle);
        EXPECT_TRUE(way.IsActive);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(BridgeSceneTest, TheLadderRefusesAWeightCarrier) {
    // As if one more weight were in his hands: over the bridge, but not up the ladder.
    run.Seconds(2);  // the scene fades in
    // The edge is opened by hand to let the hero cross without loading the chains into balance.
    EdgeNamed("Bridge").IsActive = true;
    MostSceneLogic::IsPlayerCarriesWeight = true;
    // Called directly in place of the pickup animation, so that there is a real object in his hand
    // and not just the flag.
    Logic().OnHoldItemAnim();
    ASSERT_TRUE(Logic().HeldItem);
    run.TapWorld({5.0f, -2.3f});  // the far cliff
    run.Seconds(8);
    // The crossing shows that he can still walk with the weight, so his staying down afterwards is
    // owed to the ladder.
    EXPECT_GT(Hero().GetTransform().Position().x, 3.5f) << "he crossed";
    run.TapWorld({8.2f, 2.5f});  // the gate on the ledge
    run.Seconds(5);
    EXPECT_LT(Hero().GetTransform().Position().y, 0) << "he never climbed the ladder";
    EXPECT_FALSE(EdgeNamed("Ladder").IsActive);
}

TEST_F(BridgeSceneTest, TheSceneStartedAgainWhileAWeightIsCarriedStartsWithEmptyHands) {
    // Leaves one weight on the stack, one on the bridge chain, none on the old chain and one in
    // the hand, so every count differs from the scene's start.
    UseAndSettle(Stack());
    UseAndSettle(BridgeChain());
    UseAndSettle(OldChain());
    ASSERT_TRUE(MostSceneLogic::IsPlayerCarriesWeight);
    ASSERT_TRUE(Logic().HeldItem);

    // The carried flag is static and outlives the scene's objects; unless the new scene clears it,
    // the hero would count as a carrier with nothing in his hand.
    run.Load(test::GameScene("bridge.json"), kSceneList, 1);
    run.Frames(2);
    EXPECT_FALSE(MostSceneLogic::IsPlayerCarriesWeight);
    EXPECT_FALSE(Logic().HeldItem);
    EXPECT_EQ(Stack().CurrentWeightsAmount(), 2);
    EXPECT_EQ(BridgeChain().weightAmount, 0);
    EXPECT_EQ(OldChain().weightAmount, 1);
    run.Frames(1);
    EXPECT_TRUE(EdgeNamed("Ladder").IsActive);
    // A use that works from here shows that the restart left no half-finished carrying state
    // behind.
    UseAndSettle(Stack());
    EXPECT_TRUE(Logic().HeldItem) << "the new scene's stack hands out its weight";
}

}  // namespace
}  // namespace veldgrim
