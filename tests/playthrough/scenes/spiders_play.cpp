// The spiders' cave in the chapter: a piece of meat from the hook, the poison from the ledge while
// the spider above it waits, the poisoned bait laid by the nest, and out through the opened gate.
#include <gtest/gtest.h>

#include "game/inventory/inventory.hpp"
#include "game/scenes/characters/spider_main_controller.hpp"
#include "game/scenes/characters/spider_man_script.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {
namespace {

constexpr int kSpiderCave = 7;

void PlaySpiderCave(ChapterRun& run, ChapterProgress& /*progress*/) {
    run.Frames(2);
    ExpectRecognisable(run, "spider_cave",
                       {"hero", "Nest", "Meat Hook", "Poison", "Gate", "Spider 0", "Glow Bugs",
                        "Cave Skeleton", "UI/Story Caption"});
    ASSERT_TRUE(Take(run, {-1.8f, -0.9f}, "Meat"));

    // Up to the ledge only just after the spider above it climbed back.
    auto& lurker = run.Get<SpiderManScript>("Ledge Spider");
    ASSERT_TRUE(run.FramesUntil([&] { return lurker.Attacks; }, 60 * 10));
    ASSERT_TRUE(run.FramesUntil([&] { return lurker.Waits; }, 60 * 10));
    ASSERT_TRUE(Take(run, {2.2f, -0.9f}, "Poison"));
    run.TapWorld({0.0f, -2.5f});  // off the ledge before the next drop
    ASSERT_TRUE(run.FramesUntil([&] { return Items(run).InInventory("PoisonedMeat"); }, 60 * 5))
        << "meat and poison make poisoned bait";
    run.Seconds(1.5f);
    ExpectRecognisable(run, "spider_cave_bait", {"hero", "Ledge Spider/Body", "Bait Stone"});

    auto& nest = run.Get<SpiderMainController>("Nest");
    run.Drag(IconOf(run, "PoisonedMeat"), run.ScreenOf({-4.6f, -2.2f}), 0.3f);
    ASSERT_TRUE(run.FramesUntil([&] { return nest.Dead(); }, 60 * 10))
        << "the spiders took the bait";
    run.Seconds(2);
    ExpectHeard(run, {"scene_music", "cave_ambience", "step", "PickUpSound", "ItemPickUpSound",
                      "SpiderDieSound"});
    run.TapWorld({7.6f, -1.0f});
    ASSERT_TRUE(run.WaitForSceneAfter(kSpiderCave, 30)) << "out through the gate";
}

const bool registered = RegisterScenePlayer(kSpiderCave, &PlaySpiderCave);

}  // namespace
}  // namespace veldgrim::test
