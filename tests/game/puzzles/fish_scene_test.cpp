/*
 * Two tests load the fish fixture and step it frame by frame. The first notes each fish at its
 * first sighting, follows it through a reference until that goes null, and checks its drift and
 * its age on the way. The second takes the close-up from start to finish and checks what the
 * inventory and the scene hold one frame later.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/physics2d/box_collider2d.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/inventory/inventory.hpp"
#include "game/puzzles/fish_miniscene.hpp"
#include "game/puzzles/mini_scene_controller.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

using test::PuzzleWorld;

struct Swimmer {
    vg::Ref<FishMiniSceneController> fish;
    glm::vec3 start;
    float age = 0;
};

TEST(FishCloseUpTest, SpawnedFishSinkTowardsTheirSideAndVanishAfterFiftySeconds) {
    PuzzleWorld run;
    // A fixed seed makes the spawns repeat from run to run, so both sides turning up within the
    // minute is not left to chance.
    run.World().App().Seed(7);
    run.Load(test::PuzzleFixture("fish.json"));
    // The raw pointer serves as identity alone; whether a fish still exists is asked of the Ref in
    // its Swimmer. Erasing dead entries lets a later fish at the same address start afresh.
    std::map<FishMiniSceneController*, Swimmer> seen;
    bool left = false, right = false;
    int vanished = 0;
    // 60 s: the first fish (spawned after 2 s) outlive 50 s of swimming and go.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        run.Frames(1);
        for (auto* fish : run.World().FindObjectsOfType<FishMiniSceneController>()) {
            if (fish->IAmBaseFish) continue;
            auto [it, fresh] =
                seen.try_emplace(fish, Swimmer{fish, fish->GetTransform().Position()});
            // The first sighting sets the start position at age 0; each later frame adds 1/60 s,
            // so 50 s are 3000 frames.
            if (fresh) continue;
            it->second.age += test::kFrame;
        }
        for (auto it = seen.begin(); it != seen.end();) {
            Swimmer& s = it->second;
            if (!s.fish) {
                // The tolerance of 0.05 s is three frames.
                EXPECT_NEAR(s.age, FishMiniSceneController::kLifetime, 0.05f);
                ++vanished;
                it = seen.erase(it);
                continue;
            }
            const glm::vec3 now = s.fish->GetTransform().Position();
            // The strict comparisons below need some drift to have built up first.
            if (s.age > 0.5f) {
                EXPECT_LT(now.y, s.start.y);
                // Spawn number 9 must drift right, 8 left.
                if (s.fish->someTrans > 8) {
                    EXPECT_GT(now.x, s.start.x) << "spawn " << s.fish->someTrans;
                    right = true;
                } else {
                    EXPECT_LT(now.x, s.start.x) << "spawn " << s.fish->someTrans;
                    left = true;
                }
            }
            ++it;
        }
    }
    // Without these three the test would pass with no fish seen at all.
    EXPECT_TRUE(left);
    EXPECT_TRUE(right);
    EXPECT_GT(vanished, 0);
}

TEST(FishCloseUpTest, FinishingHandsOutTheMeatAndOpensTheBird) {
    PuzzleWorld run;
    run.Load(test::PuzzleFixture("fish.json"));
    run.Frames(1);
    Inventory& inventory = run.Get<Inventory>("UI");
    // Put in first so that its absence at the end proves the finish took it.
    inventory.AddItem("Knife1");
    run.Get<FishMinisceneStarter>("MiniScene").MinisceneStarter();
    EXPECT_TRUE(run.Get<MiniSceneController>("MiniScene").Enabled());
    run.Get<MinisceneEnd>("FishContainer/End").FinishMiniscene();
    run.Frames(1);
    EXPECT_FALSE(run.Get<MiniSceneController>("MiniScene").Enabled());
    EXPECT_EQ(inventory.GetItemsQuantity("Fishmeat"), 8);
    EXPECT_FALSE(inventory.InInventory("Knife1"));
    // The container held the End component just called, so that component is gone too.
    EXPECT_EQ(run.World().Find("FishContainer"), nullptr);
    EXPECT_TRUE(run.Get<ClickableItem>("BirdHEAD1").IsActive);
    EXPECT_TRUE(run.Get<vg::BoxCollider2D>("BirdHEAD1").Enabled());
}

}  // namespace
}  // namespace veldgrim
