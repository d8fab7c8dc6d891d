// The bat grotto on the shipped scene: what each object refuses before its item or its moment, and
// the knife pulled from the fish's eye taking the eye with it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/grotto/bat_grotto_story.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

using test::PuzzleWorld;

const std::vector<std::string> kSceneList = {"scenes/placeholder.json", "scenes/grotto.json",
                                             "scenes/placeholder.json"};

class GrottoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load(test::GameScene("grotto.json"), kSceneList, 1);
        run.Frames(2);
    }
    vg::Animator& HeroBody() {
        return *run.Object("Player").GetComponentInChildren<vg::Animator>();
    }
    // Taps and waits, reporting whether the hero shrugged meanwhile.
    bool TapAndShrug(glm::vec2 at) {
        run.TapWorld(at);
        bool shrugged = false;
        for (int frame = 0; frame < 60 * 6; ++frame) {
            run.Frames(1);
            shrugged = shrugged || HeroBody().GetCurrentState().IsName("WhatToDo");
        }
        return shrugged;
    }
    Inventory& Items() { return run.Get<Inventory>("UI"); }

    PuzzleWorld run;
};

// Empty-handed, the fish, the snare, the guarded bowl and the bone pipes each make the hero shrug
// and change nothing (the bare altar's socket takes no taps at all).
TEST_F(GrottoTest, BeforeTheirItemOrTheirMomentTheGrottosObjectsRefuse) {
    struct Case {
        const char* what;
        glm::vec2 at;
        std::function<bool()> unchanged;
    };
    auto& story = run.Get<BatGrottoStory>("Grotto Story");
    const std::vector<Case> cases = {
        {"the fish", {-3.6f, -1.7f}, [&] { return !story.Sword->ActiveInHierarchy(); }},
        {"the snare",
         {-1.8f, 1.4f},
         [&] { return run.Get<vg::SpriteRenderer>("Snare").Enabled(); }},
        {"the bowl under the bats",
         {1.1f, -2.1f},
         [&] { return !Items().InInventory(BatGrottoStory::kBlood); }},
        {"the bone pipes",
         {5.0f, 1.9f},
         [&] { return !run.Get<vg::Collider2D>("Altar Socket").Enabled(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(TapAndShrug(c.at));
        EXPECT_TRUE(c.unchanged());
    }
    EXPECT_FALSE(story.BatsFled());
}

TEST_F(GrottoTest, TheKnifePulledFromTheFishsEyeTakesTheEyeWithIt) {
    run.TapWorld({-5.41f, -1.0f});
    ASSERT_TRUE(run.StepUntil([&] { return Items().InInventory(BatGrottoStory::kKnife); }, 600));
    EXPECT_TRUE(run.StepUntil([&] { return run.World().Find("FishEye") == nullptr; }, 120))
        << "the eye went with the knife";
}

}  // namespace
}  // namespace veldgrim
