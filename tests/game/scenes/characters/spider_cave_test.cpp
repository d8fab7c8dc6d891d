// The spiders' cave played on the shipped scene: the spider of the hero's stretch comes out and
// the others hide as he walks on, bait by the nest draws the nearest spider, poisoned bait kills
// them all and opens the gate, and the spider over the ledge hits only a hero below it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/flow/finish_script.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/scenes/characters/spider_main_controller.hpp"
#include "game/scenes/characters/spider_man_script.hpp"
#include "game/scenes/characters/spider_secondary_controller.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

using test::PuzzleWorld;

const std::vector<std::string> kSceneList = {"scenes/placeholder.json", "scenes/spider_cave.json",
                                             "scenes/placeholder.json"};
const glm::vec2 kBaitStone{-4.6f, -2.2f};
const glm::vec2 kPoison{2.2f, -0.9f};

class SpiderCaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load(test::GameScene("spider_cave.json"), kSceneList, 1);
        run.Frames(2);
    }

    SpiderMainController& Nest() { return run.Get<SpiderMainController>("Nest"); }
    SpiderManScript& Lurker() { return run.Get<SpiderManScript>("Ledge Spider"); }
    PathMover& Hero() { return run.Get<PathMover>("Player"); }
    Inventory& Items() { return run.Get<Inventory>("UI"); }
    glm::vec3 HeroAt() { return run.Object("Player").GetTransform().Position(); }

    // Which spiders show: active and drawn.
    std::vector<int> Shown() {
        std::vector<int> shown;
        for (size_t i = 0; i < Nest().Spiders.size(); ++i) {
            SpiderSecondaryController* spider = Nest().Spiders[i].Get();
            auto* body =
                spider ? spider->GetComponentInChildren<vg::SpriteRenderer>(true) : nullptr;
            if (spider && spider->Object().ActiveInHierarchy() && body && body->Enabled())
                shown.push_back(static_cast<int>(i));
        }
        return shown;
    }
    bool WaitFor(const std::function<bool()>& done, float seconds) {
        return run.FramesUntil(done, static_cast<int>(seconds * 60)) < seconds * 60;
    }
    void WalkTo(glm::vec2 at) {
        run.TapWorld(at);
        run.Frames(2);
        ASSERT_TRUE(WaitFor([&] { return Hero().Stopped(); }, 8));
        run.Frames(2);
    }
    // Lays meat from the bar on the bait stone, as a player drags it there.
    void LayBait(const std::string& item) {
        Items().AddItem(item);
        run.Seconds(1.5f);
        for (const ItemInstance& held : Items().Items)
            if (held.Def.Name == item) held.InvInput->SetSelect(true);
        run.Frames(2);
        run.TapWorld(kBaitStone);
        ASSERT_TRUE(WaitFor([&] { return !Items().InInventory(item); }, 6)) << "laid " << item;
        run.Frames(2);
    }
    std::string StateOf(int spider) {
        vg::Animator* animator = Nest().Spiders[static_cast<size_t>(spider)]->Animator();
        return animator ? animator->GetCurrentState().name : "";
    }

    PuzzleWorld run;
};

TEST_F(SpiderCaveTest, TheSpiderOfTheHerosStretchComesOutAndTheOthersHide) {
    EXPECT_EQ(Shown(), std::vector<int>{0});
    const struct {
        glm::vec2 at;
        int zone;
    } walk[] = {{{-1.8f, -2.5f}, 1}, {{4.5f, -2.5f}, 3}, {{0.9f, -2.5f}, 2}, {{-7.0f, -2.5f}, 0}};
    for (const auto& step : walk) {
        SCOPED_TRACE("to stretch " + std::to_string(step.zone));
        WalkTo(step.at);
        EXPECT_EQ(Nest().PlayerPos, step.zone);
        EXPECT_EQ(Shown(), std::vector<int>{step.zone});
    }
}

// Plain meat only feeds the spider: it eats it, the stone is free again, and the hook gives more,
// so the bait can always be laid again.
TEST_F(SpiderCaveTest, PlainBaitIsEatenAndCanBeLaidAgain) {
    ASSERT_NO_FATAL_FAILURE(LayBait("Meat"));
    run.Frames(2);
    EXPECT_TRUE(Nest().Guarding);
    EXPECT_EQ(StateOf(0), "Jump") << "the spider of the hero's stretch goes for it";
    ASSERT_TRUE(WaitFor([&] { return !Nest().Guarding; }, 5));
    EXPECT_FALSE(run.Object("Laid Meat").ActiveSelf()) << "eaten";
    EXPECT_FALSE(Nest().GoingToDie);
    EXPECT_FALSE(run.Get<vg::Collider2D>("Gate").Enabled());

    run.TapWorld({-1.8f, -0.9f});
    ASSERT_TRUE(WaitFor([&] { return Items().InInventory("Meat"); }, 6)) << "more from the hook";
    run.TapWorld({-1.8f, -0.9f});
    run.Seconds(3);
    EXPECT_EQ(Items().Items.size(), 1u) << "one piece at a time";
}

TEST_F(SpiderCaveTest, PoisonedBaitKillsEverySpiderAndOpensTheGate) {
    ASSERT_NO_FATAL_FAILURE(LayBait("PoisonedMeat"));
    run.Frames(2);
    EXPECT_TRUE(Nest().GoingToDie);
    for (size_t i = 0; i < Nest().Spiders.size(); ++i) {
        if (Nest().Spiders[i]->Object().ActiveInHierarchy()) {
            EXPECT_EQ(StateOf(static_cast<int>(i)), "Die");
        }
    }
    EXPECT_TRUE(run.Get<vg::Collider2D>("Gate").Enabled());
    EXPECT_FALSE(Lurker().MovementEnabled) << "the spider over the ledge dies too";
    EXPECT_FALSE(run.Get<vg::Collider2D>("Meat Hook").Enabled());
    EXPECT_FALSE(run.Get<vg::Collider2D>("Bait Stone").Enabled());
    EXPECT_FALSE(run.Get<vg::Collider2D>("Nest").Enabled());
    EXPECT_EQ(run.World().Find("Meat Hook/Hanging Meat"), nullptr) << "the hook's meat is gone";
    run.Frames(2);
    EXPECT_EQ(run.World().Find("Zone 1"), nullptr) << "the stretches stop telling the nest";

    // The spiders' sound fades out to silence.
    ASSERT_TRUE(WaitFor([&] { return !run.Get<vg::AudioSource>("SpiderSFX").Enabled(); }, 6));
    EXPECT_TRUE(run.Get<vg::Animator>("Ledge Spider/Body").GetCurrentState().IsName("Die"));
    WalkTo({2.0f, -2.5f});
    EXPECT_EQ(Shown(), std::vector<int>{0}) << "the dead lie where they fell; none comes out";

    run.TapWorld({7.6f, -1.0f});
    ASSERT_TRUE(WaitFor([&] { return run.Get<FinishScript>("Gate").Finished; }, 5));
    ASSERT_TRUE(WaitFor([&] { return run.World().Scenes().ActiveSceneIndex() == 2; }, 15))
        << "out through the gate";
}

// The spider over the ledge drops on a cycle; only a hero below it when it lands is hit.
TEST_F(SpiderCaveTest, TheLedgeSpiderHitsOnlyAHeroBelowIt) {
    for (const bool below : {false, true}) {
        SCOPED_TRACE(below ? "below it" : "away from it");
        SetUp();
        if (below) WalkTo(kPoison + glm::vec2(-0.3f, -0.3f));
        ASSERT_TRUE(WaitFor([&] { return Lurker().Sneaks; }, 6)) << "it lowers itself first";
        EXPECT_TRUE(run.Get<vg::Animator>("Ledge Spider/Body").GetCurrentState().IsName("Sneak"));
        EXPECT_EQ(Lurker().PlayerThere, below);
        const vg::Ref<vg::SceneObject> scene(run.World().Find("Nest"));
        ASSERT_TRUE(WaitFor([&] { return Lurker().Attacks; }, 3));
        run.Seconds(0.6f);
        EXPECT_EQ(!scene, below) << "a hit starts the cave over";
    }
}

// While the spider sits on the ledge its path is closed: a tap on the poison then leaves the hero
// below, and once it climbed back the way is open again.
TEST_F(SpiderCaveTest, TheLedgeIsClosedWhileTheSpiderSitsOnIt) {
    WalkTo({0.0f, -2.5f});
    ASSERT_TRUE(WaitFor([&] { return Lurker().Attacks; }, 8));
    run.Seconds(0.5f);
    ASSERT_FALSE(run.Get<Edge>("edge.Ledge").IsActive);
    run.TapWorld(kPoison);
    run.Seconds(0.8f);
    EXPECT_LT(HeroAt().y, -2.3f) << "blocked at the foot of the ledge";
    EXPECT_FALSE(Items().InInventory("Poison"));
    ASSERT_TRUE(WaitFor([&] { return Lurker().Waits; }, 4));
    EXPECT_TRUE(run.Get<Edge>("edge.Ledge").IsActive);
    run.TapWorld(kPoison);
    ASSERT_TRUE(WaitFor([&] { return Items().InInventory("Poison"); }, 5));
}

// The skeleton by the gate gives off a swarm at every beat of its rest, and each swarm is gone
// before the next, so the cave never fills with them.
TEST_F(SpiderCaveTest, TheSkeletonsFliesRiseAndVanishInTurn) {
    const auto swarms = [&] {
        int count = 0;
        for (const vg::SceneObject* child : run.Object("Cave Skeleton").GetTransform().Children())
            count += child->ActiveSelf() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(swarms(), 0);
    run.Seconds(1.5f);
    EXPECT_EQ(swarms(), 1) << "a swarm rises";
    run.Seconds(2.5f);
    EXPECT_EQ(swarms(), 0) << "and is gone";
    run.Seconds(1.2f);
    EXPECT_EQ(swarms(), 1) << "the next beat";
    EXPECT_EQ(run.Object("Cave Skeleton").GetTransform().Children().size(), 2u)
        << "the hidden pattern and the one swarm";
}

}  // namespace
}  // namespace veldgrim
